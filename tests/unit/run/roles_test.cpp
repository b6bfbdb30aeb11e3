// Unit tests of the run-control functions of the roles: preconditions, the guard's switch and its counting.
#include <gtest/gtest.h>

#include "dazezir.h"
#include "support/child_process.h"

#include <string>
#include <vector>

namespace {

TEST(Roles, PreconditionsHoldUnderTheseBuildFlags) {
    // __dazezir_ensuresPreconditions runs in a child process, so a failed precondition ends only
    // that process. Passing means exit code 0 and nothing on stderr.
    const ChildResult r = runInChild([] { __dazezir_ensuresPreconditions(); });
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
}

TEST(Roles, DisabledGuardCountsNoQuitAndChecksNothing) {
    const ChildResult r = runInChild([] {
        dazezirMode = _checker;
        // With the guard disabled, the quit below still exits 3 with its FAIL line. The atexit
        // handler then prints a quitCount of 0, and stderr gets no second line about the checker's
        // end.
        disableFinalizeGuard();
        std::atexit([] { std::printf("%d", dazezirFinalizeGuard.quitCount); });
        quit(_fail, "counted only while alive");
    });
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.out, "0");
    EXPECT_EQ(r.err, "FAIL counted only while alive\n");
}

TEST(Roles, CheckerReturningWithoutVerdictFailsAtExit) {
    // A checker body that just returns is reported at exit with the FAIL line and code 3. The same
    // return in generator mode exits 0 with nothing on stderr.
    const ChildResult returned = runInChild([] { dazezirMode = _checker; });
    EXPECT_EQ(returned.exitCode, 3);
    EXPECT_EQ(returned.err, "FAIL Checker must end with quit or quitf call.\n");
    const ChildResult generator = runInChild([] { dazezirMode = _generator; });
    EXPECT_EQ(generator.exitCode, 0);
    EXPECT_EQ(generator.err, "");
}

TEST(Roles, ValidatorThatQuitIsNotReportedAgain) {
    const ChildResult r = runInChild([] {
        dazezirMode = _validator;
        // The validator's own _fail is reported once: stderr holds a single FAIL line.
        quitf(_fail, "rejected");
    });
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, "FAIL rejected\n");
}

// Validator arguments become options: dashed forms as for generators, and key=value words without dashes,
// in order, so that a later value of a key replaces an earlier one whatever the forms.
TEST(Roles, ValidatorArgumentsAreReadableAsOptions) {
    // Each case lists the options in key order, then the argv size, which counts the program name
    // ('max_n=1000' alone gives 2). '--mode a=b' takes 'a=b' whole as the value. 'n=' gives an
    // empty value and '-k5' gives k=5. '=5', '7=x', 'word', and the bare 'float_tolerance 1e-6'
    // after '--testset t1' become no options.
    const struct {
        std::vector<std::string> args;
        std::string options; // key=value pairs in key order, then the argument count
    } cases[] = {
        {{"max_n=1000"}, "max_n=1000 | 2"},
        {{"--n", "5", "n=7"}, "n=7 | 4"},
        {{"n=7", "--n", "5"}, "n=5 | 4"},
        {{"--mode", "a=b"}, "mode=a=b | 3"},
        {{"n=", "=5", "7=x", "word", "-k5"}, "k=5 n= | 6"},
        {{"--testset", "t1", "float_tolerance", "1e-6"}, "testset=t1 | 5"},
    };
    for (const auto& c : cases) {
        const ChildResult r = runInChild([&] {
            std::vector<char*> argv(1, const_cast<char*>("validator"));
            for (const std::string& arg : c.args)
                argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            // argc leaves out the null pointer pushed last, as argv is laid out for main.
            registerValidation(int(argv.size()) - 1, argv.data());
            for (const auto& option : dazezir::__dazezir_opts)
                std::printf("%s=%s ", option.first.c_str(), option.second.c_str());
            std::printf("| %d", int(dazezir::__dazezir_argv.size()));
            // The child exits with status 0 right after printing; only the printed text is
            // compared.
            std::exit(0);
        });
        EXPECT_EQ(r.out, c.options) << ::testing::PrintToString(c.args) << r;
    }
}

} // namespace

namespace {

TEST(Roles, CheckerArgumentsAreTheWordsAfterTheFirstDoubleDash) {
    // checkerArguments returns the words after the first '--' and cuts argc to the words before
    // it. A later '--' stays an ordinary word: the third case gives argc 6 and the words a, --, b.
    // A trailing '--' gives no words.
    const struct {
        std::vector<const char*> argv;
        int argcAfter;
        std::vector<std::string> arguments;
    } cases[] = {
        {{"c", "in", "out", "ans"}, 4, {}},
        {{"c", "in", "out", "ans", "--", "1e-9"}, 4, {"1e-9"}},
        {{"c", "in", "out", "ans", "res", "-appes", "--", "a", "--", "b"}, 6, {"a", "--", "b"}},
        {{"c", "in", "out", "ans", "--"}, 4, {}},
        {{"c", "--", "x"}, 1, {"x"}},
    };
    for (const auto& c : cases) {
        std::vector<char*> argv;
        for (const char* a : c.argv)
            argv.push_back(const_cast<char*>(a));
        argv.push_back(nullptr);
        int argc = int(c.argv.size());
        EXPECT_EQ(checkerArguments(argc, argv.data()), c.arguments);
        EXPECT_EQ(argc, c.argcAfter);
    }
}

} // namespace
