// Verdict delivery under the judge profiles: the profile and exit-code macros, and each profile's channels.
#include "run/delivery.h"

#include "run/points.h"
#include "run/result_file.h"

namespace dazezir {

#if defined(DAZEZIR_JUDGE_CMS) + defined(DAZEZIR_JUDGE_PACKAGE) + defined(EJUDGE) > 1
#error "define at most one of DAZEZIR_JUDGE_PACKAGE, DAZEZIR_JUDGE_CMS and EJUDGE"
#endif

namespace {

// Exit codes of the native and ejudge profiles. Each can be set with its macro; EJUDGE changes the defaults
// of the verdict codes to ejudge's own, TESTSYS the base of partial verdicts to 50.
struct DeliveryExitCodes {
    int ok;
    int wrongAnswer;
    int presentationError;
    int failure;
    int points;
    // The code of an unexpected end of the contestant's output, or -1 to report it as a presentation error.
    int unexpectedEof;
    // Partial grade n exits partialBase + n; -1: with the points code.
    int partialBase;
};

DAZEZIR_INLINE DeliveryExitCodes deliveryExitCodes() {
    DeliveryExitCodes codes = {0, 1, 2, 3, 7, -1, 0};
#if defined(EJUDGE)
    codes.wrongAnswer = 5;
    codes.presentationError = 4;
    codes.failure = 6;
    codes.partialBase = -1;
#endif
#if defined(TESTSYS)
    codes.partialBase = 50;
#endif
#if defined(OK_EXIT_CODE)
    codes.ok = OK_EXIT_CODE;
#endif
#if defined(WA_EXIT_CODE)
    codes.wrongAnswer = WA_EXIT_CODE;
#endif
#if defined(PE_EXIT_CODE)
    codes.presentationError = PE_EXIT_CODE;
#endif
#if defined(FAIL_EXIT_CODE)
    codes.failure = FAIL_EXIT_CODE;
#endif
#if defined(POINTS_EXIT_CODE)
    codes.points = POINTS_EXIT_CODE;
#endif
#if defined(PC_BASE_EXIT_CODE)
    codes.partialBase = PC_BASE_EXIT_CODE;
#endif
#if defined(ENABLE_UNEXPECTED_EOF)
#if defined(UNEXPECTED_EOF_EXIT_CODE)
    codes.unexpectedEof = UNEXPECTED_EOF_EXIT_CODE;
#else
    codes.unexpectedEof = 8;
#endif
#endif
    return codes;
}

// The problem-package convention: 42 accepted, 43 rejected, anything else a failure of the program.
const int deliveryPackageAccepted = 42;
const int deliveryPackageRejected = 43;
// The failure code of the problem-package and CMS profiles, whose judges fix the other codes.
const int deliveryJudgeFailure = 3;

// Set once the quit sequence hands over its exit code, so that the exit-time handlers that run then do not
// report a verdict-less end as well.
bool deliveryVerdictReported = false;

DAZEZIR_INLINE bool deliveryIsScored(TResult result) {
    return result == _points || result > 15;
}

// The score of a points or partial verdict as the problem-package and ejudge profiles report it: the points
// value, or the grade of a partial verdict. A points value that is not finite cannot be reported.
DAZEZIR_INLINE std::string deliveryScore(InStream& stream, TResult result) {
    if (result != _points)
        return vtos(int(result) - _partially);
    const std::string refusal = scoreRefusal(__dazezir_points);
    if (!refusal.empty())
        stream.quits(_fail, refusal);
    return __dazezir_scoreText(__dazezir_points);
}

// The CMS outcome: 1.0 accepted, 0.0 rejected, the points value, and grade n of a partial verdict read as n
// percent (0.5 for grade 50), 1.0 from grade 100 on. Made from the grade's digits, without floating point.
DAZEZIR_INLINE std::string deliveryCmsOutcome(InStream& stream, TResult result) {
    if (result == _ok)
        return "1.0";
    if (result == _points)
        return deliveryScore(stream, result);
    if (result < _partially)
        return "0.0";
    const int grade = int(result) - _partially;
    if (grade >= 100)
        return "1.0";
    std::string fraction = vtos(grade / 10) + vtos(grade % 10);
    if (fraction[1] == '0')
        fraction.erase(1);
    return "0." + fraction;
}

// The CMS message line for a verdict whose message is empty: the texts CMS shows translated.
DAZEZIR_INLINE std::string deliveryCmsStandardMessage(TResult result) {
    if (result == _ok)
        return "translate:success";
    return deliveryIsScored(result) ? "translate:partial" : "translate:wrong";
}

// The native console and result file: the verdict word and message on standard error, or the result file.
DAZEZIR_INLINE void deliveryConsole(InStream& stream, TResult result, const std::string& word,
                                    unsigned short color, const std::string& message) {
    InStream::quitscrS(color, word);
    if (!resultName.empty())
        __dazezir_writeResultFile(stream, result, message);
    InStream::quitscrS(7, __dazezir_toPrintableMessage(message));
    std::fprintf(stderr, "\n");
}

[[noreturn]] DAZEZIR_INLINE void deliveryFailToWrite(InStream& stream, const std::string& path) {
    feedbackDir = "";
    verdictCause = VerdictCause();
    stream.quits(_fail, "Can not write to the feedback file '" + path + "'");
}

DAZEZIR_INLINE void deliveryWriteFeedbackFile(InStream& stream, const std::string& name, const char* openMode,
                                              const std::string& text) {
    const std::string path = feedbackDir + name;
    std::FILE* file = std::fopen(path.c_str(), openMode);
    if (file == NULL)
        deliveryFailToWrite(stream, path);
    const bool written = std::fputs(text.c_str(), file) >= 0;
    if (std::fclose(file) != 0 || !written)
        deliveryFailToWrite(stream, path);
}

// The problem-package feedback files: the verdict line appended to judgemessage.txt (passes of a multi-pass
// problem add to it) and the score of a points or partial verdict in score.txt. Then the console as native.
DAZEZIR_INLINE void deliveryPackage(InStream& stream, TResult result, const std::string& word,
                                    unsigned short color, const std::string& message) {
    if (!feedbackDir.empty()) {
        const std::string score = deliveryIsScored(result) ? deliveryScore(stream, result) : "";
        deliveryWriteFeedbackFile(stream, "judgemessage.txt", "a",
                                  word + __dazezir_toPrintableMessage(message) + "\n");
        if (deliveryIsScored(result))
            deliveryWriteFeedbackFile(stream, "score.txt", "w", score + "\n");
    }
    deliveryConsole(stream, result, word, color, message);
}

// CMS: the outcome line on standard output and the verdict line on standard error; a failure of the
// program is reported on the console only, and its exit code tells CMS that the evaluation failed.
DAZEZIR_INLINE void deliveryCms(InStream& stream, TResult result, const std::string& word,
                                unsigned short color, const std::string& message) {
    if (result == _fail) {
        deliveryConsole(stream, result, word, color, message);
        return;
    }
    const std::string outcome = deliveryCmsOutcome(stream, result);
    std::FILE* outcomeFile = __dazezir_outcomeFile == NULL ? stdout : __dazezir_outcomeFile;
    std::fflush(stdout);
    std::fprintf(outcomeFile, "%s\n", outcome.c_str());
    std::fflush(outcomeFile);
    if (message.empty())
        std::fprintf(stderr, "%s\n", deliveryCmsStandardMessage(result).c_str());
    else
        deliveryConsole(stream, result, word, color, message);
}

// ejudge: the native console, and the score of a checker's points or partial verdict on standard output
// (an interactor's standard output is the contestant's input, so it gets none).
DAZEZIR_INLINE void deliveryEjudge(InStream& stream, TResult result, const std::string& word,
                                   unsigned short color, const std::string& message) {
    const bool scoreLine = dazezirMode == _checker && deliveryIsScored(result);
    const std::string score = scoreLine ? deliveryScore(stream, result) : "";
    deliveryConsole(stream, result, word, color, message);
    if (scoreLine)
        std::printf("%s\n", score.c_str());
}

} // namespace

DAZEZIR_INLINE TJudgeProfile builtJudgeProfile() {
#if defined(DAZEZIR_JUDGE_CMS)
    return _cmsProfile;
#elif defined(DAZEZIR_JUDGE_PACKAGE)
    return _packageProfile;
#elif defined(EJUDGE)
    return _ejudgeProfile;
#else
    return _nativeProfile;
#endif
}

DAZEZIR_INLINE bool profileCompiled(TJudgeProfile profile) {
#if defined(DAZEZIR_ONE_FILE_PROGRAM)
    const TJudgeProfile built = builtJudgeProfile();
    return profile == built || profile == _nativeProfile ||
           (profile == _packageProfile && built == _nativeProfile);
#else
    (void)profile;
    return true;
#endif
}

DAZEZIR_INLINE void __dazezir_deliverVerdict(InStream& stream, TResult result, const std::string& word,
                                             unsigned short color, const std::string& message) {
    if (judgeProfile == _packageProfile && profileCompiled(_packageProfile))
        deliveryPackage(stream, result, word, color, message);
    else if (judgeProfile == _cmsProfile && profileCompiled(_cmsProfile))
        deliveryCms(stream, result, word, color, message);
    else if (judgeProfile == _ejudgeProfile && profileCompiled(_ejudgeProfile))
        deliveryEjudge(stream, result, word, color, message);
    else
        deliveryConsole(stream, result, word, color, message);
}

DAZEZIR_INLINE int __dazezir_deliveryExitCode(TResult result) {
    if (judgeProfile == _packageProfile && profileCompiled(_packageProfile)) {
        if (result == _fail)
            return dazezirMode == _validator && verdictCause.inputRejected ? deliveryPackageRejected
                                                                           : deliveryJudgeFailure;
        return result == _wa || result == _pe ? deliveryPackageRejected : deliveryPackageAccepted;
    }
    if (judgeProfile == _cmsProfile && profileCompiled(_cmsProfile))
        return result == _fail ? deliveryJudgeFailure : 0;
    const DeliveryExitCodes codes = deliveryExitCodes();
    switch (result) {
    case _ok:
        return codes.ok;
    case _wa:
        return codes.wrongAnswer;
    case _pe:
        return verdictCause.unexpectedEof && codes.unexpectedEof >= 0 ? codes.unexpectedEof
                                                                      : codes.presentationError;
    case _points:
        return codes.points;
    default:
        if (result > 15)
            return codes.partialBase < 0 ? codes.points : codes.partialBase + int(result) - _partially;
        return codes.failure;
    }
}

DAZEZIR_INLINE void __dazezir_endDelivery(TResult result) {
    if (!resultName.empty())
        std::fprintf(stderr, "See file to check exit message\n");
    deliveryVerdictReported = true;
    halt(__dazezir_deliveryExitCode(result));
}

DAZEZIR_INLINE void __dazezir_deliverNormalEnd() {
    if (!deliveryVerdictReported && judgeProfile == _packageProfile && profileCompiled(_packageProfile) &&
        dazezirMode == _validator)
        halt(deliveryPackageAccepted);
}

} // namespace dazezir
