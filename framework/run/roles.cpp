// Program roles: registration of generators, checkers, validators and interactors, and the finalize guard.
#include "run/roles.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "options/options.h"
#include "random/random_source.h"
#include "run/delivery.h"
#include "run/help_screen.h"
#include "run/platform.h"
#include "run/result_file.h"
#include "streams/in_stream.h"
#include "streams/numbers.h"
#include "streams/validator.h"

namespace dazezir {

namespace {

const char* const usagePrefix = "Program must be run with the following arguments: ";
const char* const checkerUsage = "<input-file> <output-file> <answer-file> [<report-file> [<-appes>]]";
const char* const interactorUsage = "<input-file> <output-file> [<answer-file> [<report-file> [<-appes>]]]";
const char* const helpHint = "\nUse \"--help\" to get help information";
const char* const validatorUsage = "Validator must be run with the following arguments: "
                                   "[--testset testset] [--group group] [--testOverviewLogFileName fileName]";
const char* const packageUsage = "<input-file> <answer-file> <feedback-dir> [<argument>...] < <output>";
const char* const cmsCheckerUsage = "<input-file> <correct-output> <contestant-output> [<argument>...]";
const char* const cmsManagerUsage = "<fifo-from-user> <fifo-to-user> [<argument>...] < <input-file>";
const char* const ejudgeCheckerUsage = "<input-file> <output-file> <answer-file> [<ignored>...]";
const char* const ejudgeInteractorUsage = "<input-file> <output-file> [<answer-file> [<ignored>...]]";
// The problem-package interactor's test-output file, inside the feedback directory.
const char* const packageTestOutputName = "testoutput.txt";

// Ends the run with _fail and the usage line of a command line that does not fit.
[[noreturn]] DAZEZIR_INLINE void rolesQuitWithUsage(const char* usage, const char* hint = "") {
    quit(_fail, std::string(usagePrefix) + usage + hint);
}

DAZEZIR_INLINE bool equals(const char* argument, const char* text) {
    return argument != NULL && std::strcmp(argument, text) == 0;
}

// The steps every registration begins with.
DAZEZIR_INLINE void beginRegistration(TDazezirMode mode) {
    __dazezir_ensuresPreconditions();
    dazezirMode = mode;
    __dazezir_set_binary(stdin);
}

// The optional report file and -appes switch at argv[4] and argv[5] of checkers and interactors.
DAZEZIR_INLINE void takeResultSettings(int argc, char* argv[], const char* usage) {
    if (argc == 6 && !equals(argv[5], "-APPES") && !equals(argv[5], "-appes"))
        rolesQuitWithUsage(usage);
    resultName = argc >= 5 ? argv[4] : "";
    appesMode = argc == 6;
}

// The profile of a checker or interactor run: the one it was built with, except that a native build given
// an existing directory as its third argument is being run the problem-package way (that argument is the
// feedback directory, the second one the answer file, which must not be written over).
DAZEZIR_INLINE TJudgeProfile rolesProfileFor(int argc, char* argv[]) {
    const TJudgeProfile built = builtJudgeProfile();
    if (built == _nativeProfile && argc >= 4 && __dazezir_isDirectory(argv[3]))
        return _packageProfile;
    return built;
}

// Makes the arguments from argv[first] on readable with has_opt and opt: by index (opt(1) is argv[first],
// opt(0) the program) and by key. Keys come from -key value, --key=value and -k5 as for generators, and from
// words key=value without dashes, as the problem-package format writes them, read as -key=value.
DAZEZIR_INLINE void rolesTakeOptions(int argc, char* argv[], int first) {
    std::vector<char*> arguments(1, argc > 0 ? argv[0] : (char*)NULL);
    for (int i = first; i < argc; i++)
        arguments.push_back(argv[i]);
    prepareOpts(int(arguments.size()), &arguments[0]);
    std::map<std::string, std::string> options;
    const unsigned int count = (unsigned int)arguments.size();
    for (unsigned int index = 1; index < count;) {
        const char* word = arguments[index];
        if (getOptType(arguments[index]) == 0 && word != NULL && std::strchr(word, '=') != NULL) {
            std::string dashed = std::string("-") + word;
            char* asOption[2] = {NULL, &dashed[0]};
            if (getOptType(asOption[1]) == 1)
                parseOpt(2, asOption, 1, options);
        }
        index += parseOpt(count, &arguments[0], index, options);
    }
    __dazezir_opts.swap(options);
}

// Problem package: the feedback directory, where the verdict is reported from now on.
DAZEZIR_INLINE void takeFeedbackDir(const char* path) {
    if (!__dazezir_isDirectory(path))
        quit(_fail, std::string("The feedback directory '") + path + "' is not a directory");
    feedbackDir = path;
    if (feedbackDir[feedbackDir.size() - 1] != '/' && feedbackDir[feedbackDir.size() - 1] != '\\')
        feedbackDir += '/';
}

DAZEZIR_INLINE void openTestOutput(const std::string& name) {
    tout.open(name.c_str(), std::ios_base::out);
    if (tout.fail() || !tout.is_open())
        quit(_fail, "Can not write to the test-output-file '" + name + "'");
}

// Opens a checker's three streams, in this order, so that a missing output is reported before a missing
// answer. Without an output file the contestant's output is standard input, a whole file read in blocks.
DAZEZIR_INLINE void rolesOpenCheckerStreams(const char* input, const char* output, const char* answer) {
    inf.init(input, _input);
    if (output == NULL) {
        ouf.init(stdin, _output);
        streamReadHandleInBlocks(ouf);
    } else {
        ouf.init(output, _output);
    }
    ans.init(answer, _answer);
}

DAZEZIR_INLINE void registerNativeChecker(int argc, char* argv[]) {
    if (argc < 4 || argc > 6)
        rolesQuitWithUsage(checkerUsage, helpHint);
    takeResultSettings(argc, argv, checkerUsage);
    rolesOpenCheckerStreams(argv[1], argv[2], argv[3]);
}

// input-file answer-file feedback-dir [arguments...], the contestant's output on standard input.
DAZEZIR_INLINE void registerPackageChecker(int argc, char* argv[]) {
    if (argc < 4)
        rolesQuitWithUsage(packageUsage);
    takeFeedbackDir(argv[3]);
    rolesOpenCheckerStreams(argv[1], NULL, argv[2]);
    rolesTakeOptions(argc, argv, 4);
}

// input-file correct-output contestant-output [arguments...]: the answer comes before the output.
DAZEZIR_INLINE void registerCmsChecker(int argc, char* argv[]) {
    if (argc < 4)
        rolesQuitWithUsage(cmsCheckerUsage);
    rolesOpenCheckerStreams(argv[1], argv[3], argv[2]);
    rolesTakeOptions(argc, argv, 4);
}

// The native file order; what ejudge appends is not a report file.
DAZEZIR_INLINE void registerEjudgeChecker(int argc, char* argv[]) {
    if (argc < 4)
        rolesQuitWithUsage(ejudgeCheckerUsage);
    rolesOpenCheckerStreams(argv[1], argv[2], argv[3]);
    rolesTakeOptions(argc, argv, 4);
}

DAZEZIR_INLINE void registerNativeInteractor(int argc, char* argv[]) {
    if (argc < 3 || argc > 6)
        rolesQuitWithUsage(interactorUsage, helpHint);
    takeResultSettings(argc, argv, interactorUsage);
    inf.init(argv[1], _input);
    openTestOutput(argv[2]);
    ouf.init(stdin, _output);
    if (argc == 3)
        ans.streamName = "unopened answer stream";
    else
        ans.init(argv[3], _answer);
}

// input-file answer-file feedback-dir [arguments...]: the test-output file goes inside the feedback
// directory, and the answer file is only read.
DAZEZIR_INLINE void registerPackageInteractor(int argc, char* argv[]) {
    if (argc < 4)
        rolesQuitWithUsage(packageUsage);
    takeFeedbackDir(argv[3]);
    inf.init(argv[1], _input);
    openTestOutput(feedbackDir + packageTestOutputName);
    ouf.init(stdin, _output);
    ans.init(argv[2], _answer);
    rolesTakeOptions(argc, argv, 4);
}

// fifo-from-user fifo-to-user [arguments...], the test input on standard input. The FIFO to the contestant
// is opened first: the contestant opens its ends in the order "from the manager, then to the manager", so the
// other order waits forever. Standard output then goes to the contestant; the outcome line keeps the real
// standard output. There is no answer file and no test-output file (writes to tout are dropped).
DAZEZIR_INLINE void registerCmsInteractor(int argc, char* argv[]) {
    if (argc < 3)
        rolesQuitWithUsage(cmsManagerUsage);
    inf.init(stdin, _input);
    streamReadHandleInBlocks(inf);
    std::fflush(stdout);
    __dazezir_outcomeFile = __dazezir_duplicateForWriting(stdout);
    if (std::freopen(argv[2], "w", stdout) == NULL)
        quit(_fail, std::string("Can not open the FIFO to the contestant '") + argv[2] + "'");
    std::FILE* fromUser = std::fopen(argv[1], "rb");
    if (fromUser == NULL)
        quit(_fail, std::string("Can not open the FIFO from the contestant '") + argv[1] + "'");
    ouf.initHandle(fromUser, argv[1], _output);
    ans.streamName = "unopened answer stream";
    rolesTakeOptions(argc, argv, 3);
}

// The native argument order; what ejudge appends after the answer file is ignored.
DAZEZIR_INLINE void registerEjudgeInteractor(int argc, char* argv[]) {
    if (argc < 3)
        rolesQuitWithUsage(ejudgeInteractorUsage);
    inf.init(argv[1], _input);
    openTestOutput(argv[2]);
    ouf.init(stdin, _output);
    if (argc == 3)
        ans.streamName = "unopened answer stream";
    else
        ans.init(argv[3], _answer);
    rolesTakeOptions(argc, argv, 4);
}

// The overview log writer a validator's registration sets.
DAZEZIR_INLINE void rolesWriteOverviewLog() {
    validator.writeTestOverviewLog();
}

} // namespace

DAZEZIR_INLINE DazezirFinalizeGuard::~DazezirFinalizeGuard() {
    __dazezir_markExiting();
    const bool wasAlive = alive;
    alive = false;
    if (wasAlive) {
        if (dazezirMode == _checker && quitCount == 0)
            __dazezir_fail("Checker must end with quit or quitf call.");
        if (dazezirMode == _validator && readEofCount == 0 && quitCount == 0)
            __dazezir_fail("Validator must end with readEof call.");
    }
    if (overviewLogWriter != NULL)
        overviewLogWriter();
    __dazezir_deliverNormalEnd();
}

DAZEZIR_INLINE void countReadEofForGuard(InStream& stream) {
    if (DazezirFinalizeGuard::alive && &stream == &inf)
        dazezirFinalizeGuard.readEofCount++;
}

DAZEZIR_INLINE void __dazezir_closeTestOutput() {
    if (!__dazezir_ToutWatch::toutDestroyed && tout.is_open())
        tout.close();
}

DAZEZIR_INLINE void __dazezir_ensuresPreconditions() {
    const unsigned long long patterns[2] = {0x7FF8000000000000ULL, 0xFFF8000000000000ULL};
    for (int i = 0; i < 2; i++) {
        double value = 0;
        std::memcpy(&value, &patterns[i], sizeof(value));
        if (!__dazezir_isNaN(value))
            quit(_fail,
                 "Function __dazezir_isNaN is not working correctly: possible reason is '-ffast-math'");
    }
}

DAZEZIR_INLINE void registerDazezirCmd(int argc, char* argv[]) {
    judgeProfile = rolesProfileFor(argc, argv);
    beginRegistration(_checker);
    if (argc > 1 && equals(argv[1], "--help"))
        __dazezir_help();
    if (judgeProfile == _packageProfile && profileCompiled(_packageProfile))
        registerPackageChecker(argc, argv);
    else if (judgeProfile == _cmsProfile && profileCompiled(_cmsProfile))
        registerCmsChecker(argc, argv);
    else if (judgeProfile == _ejudgeProfile && profileCompiled(_ejudgeProfile))
        registerEjudgeChecker(argc, argv);
    else
        registerNativeChecker(argc, argv);
}

DAZEZIR_INLINE std::vector<std::string> checkerArguments(int& argc, char* argv[]) {
    std::vector<std::string> arguments;
    const TJudgeProfile profile = rolesProfileFor(argc, argv);
    if (profile == _packageProfile || profile == _cmsProfile) {
        for (int i = 4; i < argc; i++)
            arguments.push_back(argv[i] == NULL ? "" : argv[i]);
        return arguments;
    }
    for (int i = 1; i < argc; i++) {
        if (!equals(argv[i], "--"))
            continue;
        for (int j = i + 1; j < argc; j++)
            arguments.push_back(argv[j] == NULL ? "" : argv[j]);
        argc = i;
        break;
    }
    return arguments;
}

DAZEZIR_INLINE void registerDazezir(int argc, ...) {
    if (argc < 3 || argc > 5)
        rolesQuitWithUsage(checkerUsage);
    std::vector<char*> arguments(size_t(argc) + 1, (char*)NULL);
    va_list names;
    va_start(names, argc);
    for (int i = 1; i <= argc; i++)
        arguments[i] = va_arg(names, char*);
    va_end(names);
    registerDazezirCmd(argc + 1, &arguments[0]);
}

DAZEZIR_INLINE void registerInteraction(int argc, char* argv[]) {
    judgeProfile = rolesProfileFor(argc, argv);
    beginRegistration(_interactor);
    if (argc > 1 && equals(argv[1], "--help"))
        __dazezir_help();
    // A contestant that exits or closes its input must not end the interactor through a broken pipe: the
    // next read reports the end of its output instead.
    ignoreBrokenPipe();
    if (judgeProfile == _packageProfile && profileCompiled(_packageProfile))
        registerPackageInteractor(argc, argv);
    else if (judgeProfile == _cmsProfile && profileCompiled(_cmsProfile))
        registerCmsInteractor(argc, argv);
    else if (judgeProfile == _ejudgeProfile && profileCompiled(_ejudgeProfile))
        registerEjudgeInteractor(argc, argv);
    else
        registerNativeInteractor(argc, argv);
}

DAZEZIR_INLINE void registerGen(int argc, char* argv[], int randomGeneratorVersion) {
    if ((unsigned int)randomGeneratorVersion > 1)
        quitf(_fail, "Random generator version is expected to be 0 or 1.");
    random_t::version = randomGeneratorVersion;
    beginRegistration(_generator);
    rnd.setSeed(argc, argv);
    prepareOpts(argc, argv);
}

DAZEZIR_INLINE void registerGen(int argc, char* argv[]) {
    std::fprintf(stderr, "Use registerGen(argc, argv, 0) or registerGen(argc, argv, 1)."
                         " The third parameter stands for the random generator version."
                         " If you are trying to compile old generator use macro -DUSE_RND_AS_BEFORE_087 or "
                         "registerGen(argc, argv, 0)."
                         " Version 1 has been released on Spring, 2013. Use it to write new generators.\n\n");
    registerGen(argc, argv, 0);
}

DAZEZIR_INLINE void registerValidation() {
    // CMS has no validators: a validator built for it speaks the native convention.
    const TJudgeProfile built = builtJudgeProfile();
    judgeProfile = built == _cmsProfile ? _nativeProfile : built;
    beginRegistration(_validator);
    overviewLogWriter = rolesWriteOverviewLog;
    inf.init(stdin, _input);
    streamReadHandleInBlocks(inf);
    inf.strict = true;
}

DAZEZIR_INLINE void registerValidation(int argc, char* argv[]) {
    registerValidation();
    validator.registeredFromCommandLine = true;
    // A value just taken becomes the current argument, so it is compared with the later option names too.
    for (int i = 1; i < argc; i++) {
        if (equals(argv[i], "--testset")) {
            if (i + 1 >= argc || argv[i + 1][0] == 0)
                quit(_fail, validatorUsage);
            validator.testset = argv[++i];
        }
        if (equals(argv[i], "--group")) {
            if (i + 1 >= argc)
                quit(_fail, validatorUsage);
            validator.group = argv[++i];
        }
        if (equals(argv[i], "--testOverviewLogFileName")) {
            if (i + 1 >= argc)
                quit(_fail, validatorUsage);
            validator.testOverviewLogFileName = argv[++i];
        }
    }
    rolesTakeOptions(argc, argv, 1);
}

DAZEZIR_INLINE void startTest(int test) {
    const std::string name = vtos(test);
    if (std::freopen(name.c_str(), "w", stdout) == NULL)
        __dazezir_fail("Unable to write file '" + name + "'");
}

DAZEZIR_INLINE void disableFinalizeGuard() {
    DazezirFinalizeGuard::alive = false;
}

} // namespace dazezir
