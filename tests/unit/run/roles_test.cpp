// Unit tests of the run-control functions of the roles: preconditions, the guard's switch and its counting.
#include <gtest/gtest.h>

#include "dazezir.h"
#include "support/child_process.h"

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
