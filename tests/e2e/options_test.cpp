// The options read by a real generator program: option syntax, typed reads and failures, from the modular
// build and the single-file build.
#include <gtest/gtest.h>

#include "support/child_process.h"

#include <string>
#include <vector>

namespace {

class OptionsProgram : public ::testing::TestWithParam<std::string> {
protected:
    // Each parameter names a program in the directory fixed at build time, so every test below
    // runs once against the modular build and once against the single-file build listed at the
    // bottom.
    std::string binary() const { return std::string(DAZEZIR_E2E_BIN_DIR) + "/" + GetParam(); }
};

// The expected text shows the argument count including the program name (8 arguments give "9
// arguments"), the raw values as typed, then the typed reads: "1e9" read as an integer prints
// 1000000000 and "000012" prints 12. The empty case still reads flag and gets 0.
TEST_P(OptionsProgram, ReadsOptionsTypedAndLeavesPositionalArgumentsAlone) {
    struct {
        std::vector<std::string> args;
        std::string out;
    } const cases[] = {
        {{"10", "5", "-n", "1e9", "--size=000012", "-real", "2.5e-1", "-flag"},
         "9 arguments\nflag=true\nn=1e9\nreal=2.5e-1\nsize=000012\nn 1000000000\nsize 12\nreal "
         "0.250000\nflag 1\n"},
        {{"-n7", "-n", "-2147483648", "-flag", "0", "x"},
         "7 arguments\nflag=0\nn=-2147483648\nn -2147483648\nflag 0\n"},
        {{"--real=-", "-5", "--", "-size=7"},
         "5 arguments\nreal=-\nsize=7\nsize 7\nreal -0.000000\nflag 0\n"},
        {{}, "1 arguments\nflag 0\n"},
    };
    for (const auto& c : cases) {
        const ChildResult r = runProgram(binary(), c.args);
        EXPECT_EQ(r.exitCode, 0) << ::testing::PrintToString(c.args) << r;
        EXPECT_EQ(r.out, c.out) << ::testing::PrintToString(c.args);
        // Standard error must stay empty whenever the options parse.
        EXPECT_EQ(r.err, "");
    }
}

// Each bad value must end the program with exit code 3 and one FAIL line quoting the rejected
// text, whether the value overflows, has the wrong type or has a sign the type forbids.
TEST_P(OptionsProgram, BadOptionValuesFailWithExitCode3) {
    struct {
        std::vector<std::string> args;
        std::string err;
    } const cases[] = {
        {{"-n", "3e9"}, "FAIL Opts: integer overflow: expected integer but '3e9' found\n"},
        {{"-n", "1.5"}, "FAIL Opts: expected integer but '1.5' found\n"},
        {{"-size", "-1"}, "FAIL Opts: expected non-negative integer but '-1' found\n"},
        {{"-real", "1e2e3"}, "FAIL Opts: expected typical exponential notation but '1e2e3' found\n"},
        {{"-real", "+1.5"}, "FAIL Opts: expected float number but '+1.5' found\n"},
        {{"-flag", "yes"}, "FAIL Opts: key 'flag': expected bool true/false or 0/1 but 'yes' found\n"},
    };
    for (const auto& c : cases) {
        const ChildResult r = runProgram(binary(), c.args);
        EXPECT_EQ(r.exitCode, 3) << ::testing::PrintToString(c.args) << r;
        EXPECT_EQ(r.err, c.err) << ::testing::PrintToString(c.args);
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, OptionsProgram,
                         ::testing::Values("e2e_options_program", "e2e_options_program_single"));

} // namespace
