// Unit tests of the run-control functions of the roles: preconditions, the guard's switch and its counting.
#include <gtest/gtest.h>

#include "dazezir.h"
#include "support/child_process.h"

#include <string>
#include <vector>

namespace {

TEST(Roles, PreconditionsHoldUnderTheseBuildFlags) {
    const ChildResult r = runInChild([] { __dazezir_ensuresPreconditions(); });
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
}

TEST(Roles, DisabledGuardCountsNoQuitAndChecksNothing) {
    const ChildResult r = runInChild([] {
        dazezirMode = _checker;
        disableFinalizeGuard();
        std::atexit([] { std::printf("%d", dazezirFinalizeGuard.quitCount); });
        quit(_fail, "counted only while alive");
    });
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.out, "0");
    EXPECT_EQ(r.err, "FAIL counted only while alive\n");
}

TEST(Roles, CheckerReturningWithoutVerdictFailsAtExit) {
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
        quitf(_fail, "rejected");
    });
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, "FAIL rejected\n");
}

} // namespace

namespace {

TEST(Roles, CheckerArgumentsAreTheWordsAfterTheFirstDoubleDash) {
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
