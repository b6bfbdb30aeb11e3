// The generator program run as a real process: exact tests for fixed command lines, failures, and the same
// bytes from the modular build and the single-file build.
#include <gtest/gtest.h>

#include "support/child_process.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

// A command line together with the exact standard output it must produce.
struct GeneratorCase {
    std::vector<std::string> args;
    std::string out;
};

// Each test starts with a record count and a second number, followed by that many records. All
// records in a test share one left value, and one right value is 1. For example, "0 0" gives only
// the header and "3 0" gives one record.
const GeneratorCase kGoldenCases[] = {
    {{"10", "5"},
     "7 620948977\n502625539 449904402\n502625539 1\n502625539 864390948\n502625539 792464591\n"
     "502625539 874593375\n502625539 452846733\n502625539 760845100\n"},
    {{"10", "5", "extra"},
     "8 454616268\n625978815 887321039\n625978815 996116184\n625978815 1\n625978815 416562869\n"
     "625978815 799333417\n625978815 670121559\n625978815 144688646\n625978815 827786455\n"},
    {{"0", "0"}, "0 201907815\n"},
    {{"1", "1"}, "1 493041212\n259021863 1\n"},
    {{"2", "2"}, "2 489207317\n721589827 69686260\n721589827 1\n"},
    {{"3", "0"}, "1 368381052\n112367746 549043791\n"},
};

// The parameter is the binary name, so the modular build and the single-file build must both match
// the same golden bytes.
class Generator : public ::testing::TestWithParam<std::string> {
protected:
    std::string binary() const { return std::string(DAZEZIR_GENERATOR_BIN_DIR) + "/" + GetParam(); }
};

TEST_P(Generator, PrintsTheExactTestForFixedCommandLines) {
    for (const GeneratorCase& c : kGoldenCases) {
        const ChildResult r = runProgram(binary(), c.args);
        EXPECT_EQ(r.exitCode, 0) << r;
        EXPECT_EQ(r.out, c.out) << ::testing::PrintToString(c.args);
        EXPECT_EQ(r.err, "");
    }
}

TEST_P(Generator, SameCommandLineGivesSameBytesWhateverTheProgramName) {
    // Two runs with the same arguments must give the same output, while changing only the seed
    // must change it.
    const std::vector<std::string> args = {"1000", "300", "-seed", "17"};
    const ChildResult first = runProgram(binary(), args);
    const ChildResult second = runProgram(binary(), args);
    ASSERT_EQ(first.exitCode, 0) << first;
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out, runProgram(binary(), {"1000", "300", "-seed", "18"}).out);
}

TEST_P(Generator, EmptyCountRangeFailsBeforeWritingAnything) {
    // With hi 3 below lo 5 the count range is empty, so the draw fails before anything is printed.
    const ChildResult r = runProgram(binary(), {"3", "5"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "FAIL random_t::next(long long n): n must be positive\n");
}

TEST_P(Generator, NegativeLowerBoundKeepsTheFirstLineAndFailsAtTheReplacedIndex) {
    // The count 2 is drawn from [-1, 5]; the replaced index then needs a draw with the count lo + 1 = 0.
    const ChildResult r = runProgram(binary(), {"5", "-1"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.out, "2 83765408\n");
    EXPECT_EQ(r.err, "FAIL random_t::next(long long n): n must be positive\n");
}

TEST_P(Generator, NegativeCountStopsWithoutWritingRecords) {
    // The count -1 is drawn and printed before the negative count is refused, so exactly one line
    // reaches standard output.
    const ChildResult r = runProgram(binary(), {"0", "-2"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.out, "-1 921458395\n");
    EXPECT_EQ(r.err, "FAIL generator: the record count -1 is negative\n");
}

TEST_P(Generator, FewerThanTwoArgumentsFailsWithUsage) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, std::vector<std::string>{"5"}}) {
        const ChildResult r = runProgram(binary(), args);
        EXPECT_EQ(r.exitCode, 3);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err,
                  "FAIL Usage: generator <hi> <lo> [more arguments...]: expected at least two arguments\n");
    }
}

TEST_P(Generator, BoundsOutside32BitsAreTakenModulo2To32) {
    // 4294967306 is 10 modulo 2^32, 4294967301 is 5: the same test as "10 5" would need the same seed, so
    // compare the counts only through a command line that hashes the same digits differently.
    const ChildResult wide = runProgram(binary(), {"4294967306", "4294967301"});
    ASSERT_EQ(wide.exitCode, 0) << wide;
    // Reads the count from the text before the first space. A count between 5 and 10 shows that
    // both bounds were reduced modulo 2^32.
    const int n = std::stoi(wide.out.substr(0, wide.out.find(' ')));
    EXPECT_GE(n, 5);
    EXPECT_LE(n, 10);
}

TEST_P(Generator, RecordsShareTheLeftValueAndStayInRange) {
    // The count must lie in [1500, 2000], each right value in [1, 10^9], and no token may follow
    // the last record.
    const ChildResult r = runProgram(binary(), {"2000", "1500", "x"});
    ASSERT_EQ(r.exitCode, 0) << r;
    std::istringstream in(r.out);
    long long n = 0, k = 0;
    in >> n >> k;
    ASSERT_GE(n, 1500);
    ASSERT_LE(n, 2000);
    long long firstLeft = -1;
    for (long long i = 0; i < n; i++) {
        long long left = 0, right = 0;
        ASSERT_TRUE(in >> left >> right);
        if (firstLeft < 0)
            firstLeft = left;
        EXPECT_EQ(left, firstLeft);
        EXPECT_GE(right, 1);
        EXPECT_LE(right, 1000000000);
    }
    std::string rest;
    EXPECT_FALSE(in >> rest);
}

// Runs every Generator test once for each build.
INSTANTIATE_TEST_SUITE_P(Builds, Generator, ::testing::Values("generator", "generator_single"));

} // namespace
