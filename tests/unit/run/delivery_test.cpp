// Unit tests of verdict delivery: the exit code of each reported verdict under each profile (the modular
// library is built without profile or exit-code macros), and the channels of the CMS and problem-package
// profiles, in child processes.
#include <gtest/gtest.h>

#include "dazezir.h"
#include "support/child_process.h"
#include "support/temp_files.h"

#include <filesystem>
#include <limits>
#include <string>

namespace {

// Sets the delivery state in a child process, where the parent's globals stay untouched.
void setDelivery(dazezir::TJudgeProfile profile, TDazezirMode mode, bool unexpectedEof, bool inputRejected) {
    // Profile, mode and both cause flags are set together, so each child starts from one case's
    // full delivery state and nothing is carried over from another case.
    dazezir::judgeProfile = profile;
    dazezirMode = mode;
    dazezir::verdictCause.unexpectedEof = unexpectedEof;
    dazezir::verdictCause.inputRejected = inputRejected;
}

// Each case asks __dazezir_deliveryExitCode for a verdict's code without quitting, so only the
// mapping is tested. Under the package profile _ok, _points and any _pc give 42, and _wa and _pe
// give 43. A rejected input gives 3 for a checker but 43 for a validator. The CMS profile gives 0
// for every verdict except _fail.
TEST(Delivery, ExitCodesByProfileAndCause) {
    using dazezir::_cmsProfile;
    using dazezir::_ejudgeProfile;
    using dazezir::_nativeProfile;
    using dazezir::_packageProfile;
    // unexpectedEof and inputRejected are the two flags of verdictCause. exitCode is compared as
    // text against what the child prints.
    const struct {
        dazezir::TJudgeProfile profile;
        TDazezirMode mode;
        bool unexpectedEof, inputRejected;
        TResult verdict;
        int exitCode;
    } cases[] = {
        {_nativeProfile, _checker, false, false, _ok, 0},
        {_nativeProfile, _checker, false, false, _pc(13), 13},
        {_nativeProfile, _checker, true, false, _pe, 2}, // without ENABLE_UNEXPECTED_EOF
        {_nativeProfile, _validator, false, true, _fail, 3},
        {_packageProfile, _checker, false, false, _ok, 42},
        {_packageProfile, _checker, false, false, _points, 42},
        {_packageProfile, _checker, false, false, _pc(0), 42},
        {_packageProfile, _checker, false, false, _wa, 43},
        {_packageProfile, _checker, true, false, _pe, 43},
        {_packageProfile, _checker, false, true, _fail, 3}, // a bad answer file is the judge's problem
        {_packageProfile, _validator, false, true, _fail, 43},
        {_packageProfile, _validator, false, false, _fail, 3},
        {_cmsProfile, _checker, false, false, _wa, 0},
        {_cmsProfile, _interactor, false, false, _pc(40), 0},
        {_cmsProfile, _checker, false, false, _fail, 3},
        {_ejudgeProfile, _checker, false, false, _wa, 1}, // EJUDGE was not defined for the library
    };
    for (const auto& c : cases) {
        // The child prints the mapped code to standard output and then exits with 0. The parent
        // therefore compares the printed text and not the child's exit status.
        const ChildResult r = runInChild([&] {
            setDelivery(c.profile, c.mode, c.unexpectedEof, c.inputRejected);
            std::printf("%d", dazezir::__dazezir_deliveryExitCode(c.verdict));
            std::exit(0);
        });
        // Streaming the profile and the verdict names the failing case.
        EXPECT_EQ(r.out, std::to_string(c.exitCode)) << c.profile << " " << c.verdict;
    }
}

// Under the CMS profile the score goes to standard output as a fraction and the text goes to
// standard error. Worked example: _pc(7) gives 7/100, so the outcome line is 0.07. _pc(100) gives
// 1.0 but keeps the partially-correct wording. Only _fail writes no outcome line and exits with 3.
TEST(Delivery, CmsOutcomeLineAndMessageLine) {
    const struct {
        TResult verdict;
        const char* message;
        std::string out, err;
        int exitCode;
    } cases[] = {
        {_ok, "fine", "1.0\n", "ok fine\n", 0},
        {_ok, "", "1.0\n", "translate:success\n", 0},
        {_pe, "", "0.0\n", "translate:wrong\n", 0},
        {_pc(7), "", "0.07\n", "translate:partial\n", 0},
        {_pc(100), "all", "1.0\n", "partially correct (100) all\n", 0},
        {_fail, "", "", "FAIL \n", 3},
    };
    for (const auto& c : cases) {
        const ChildResult r = runInChild([&] {
            setDelivery(dazezir::_cmsProfile, _interactor, false, false);
            ouf.init(stdin, _output);
            // quit ends the child itself, so the lambda needs no exit of its own. The status
            // checked below is the one that quit chose.
            quit(c.verdict, c.message);
        });
        // Streaming r as well shows the child's whole result when the code differs.
        EXPECT_EQ(r.exitCode, c.exitCode) << c.verdict << r;
        EXPECT_EQ(r.out, c.out) << c.verdict;
        EXPECT_EQ(r.err, c.err) << c.verdict;
    }
}

// Two children share one feedback directory. The first child reports a wrong answer. The second
// quits with _points while no score was ever set, so the points still hold their initial infinity.
TEST(Delivery, PackageAppendsTheVerdictLineAndRefusesAnInfiniteScore) {
    TempDir dir;
    const ChildResult first = runInChild([&] {
        setDelivery(dazezir::_packageProfile, _interactor, false, false);
        dazezir::feedbackDir = dir.path() + "/";
        ouf.init(stdin, _output);
        quitf(_wa, "first pass");
    });
    EXPECT_EQ(first.exitCode, 43) << first;
    const ChildResult second = runInChild([&] {
        setDelivery(dazezir::_packageProfile, _interactor, false, false);
        dazezir::feedbackDir = dir.path() + "/";
        ouf.init(stdin, _output);
        quit(_points, "no score given");
    });
    // The infinite score is refused as a fail with exit code 3, not the 42 that _points would
    // give.
    EXPECT_EQ(second.exitCode, 3) << second;
    EXPECT_EQ(second.err, "FAIL Expected points, but infinity found\n");
    // The second child's line follows the first child's line, so judgemessage.txt is appended to
    // and not rewritten.
    EXPECT_EQ(readFile(dir.file("judgemessage.txt")),
              "wrong answer first pass\nFAIL Expected points, but infinity found\n");
    // A refused score leaves no score.txt behind.
    EXPECT_FALSE(fileExists(dir.file("score.txt")));
}

// The profiles that report a score elsewhere than in the message refuse one that is not finite, naming what
// it is (a NaN was called infinity before).
TEST(Delivery, ScoreThatIsNotFiniteIsRefusedByName) {
    // One directory serves all cases. Only the exit code and the standard streams are checked, so
    // files left by an earlier case do not affect a later one.
    TempDir dir;
    const struct {
        dazezir::TJudgeProfile profile;
        double points;
        std::string err;
    } cases[] = {
        {dazezir::_packageProfile, std::numeric_limits<double>::quiet_NaN(),
         "FAIL Expected points, but NaN found\n"},
        {dazezir::_cmsProfile, -std::numeric_limits<double>::quiet_NaN(),
         "FAIL Expected points, but NaN found\n"},
        {dazezir::_ejudgeProfile, -std::numeric_limits<double>::infinity(),
         "FAIL Expected points, but -infinity found\n"},
        {dazezir::_cmsProfile, std::numeric_limits<double>::infinity(),
         "FAIL Expected points, but infinity found\n"},
    };
    // The sign of a NaN does not change the text, but the sign of an infinity does, as -infinity
    // shows.
    for (const auto& c : cases) {
        const ChildResult r = runInChild([&] {
            setDelivery(c.profile, _checker, false, false);
            dazezir::feedbackDir = dir.path() + "/";
            ouf.init(stdin, _output);
            // The refusal must come before anything reaches standard output, which is checked to
            // stay empty.
            quitp(c.points, "score");
        });
        EXPECT_EQ(r.exitCode, 3) << c.profile << r;
        EXPECT_EQ(r.err, c.err) << c.profile;
        EXPECT_EQ(r.out, "") << c.profile;
    }
}

} // namespace
