// The example programs (built from the single file, as a judge builds them) run as real processes on tests
// from the generator: the validator, the checker with points, and the interactor against a real contestant.
#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/temp_files.h"

#include <string>
#include <vector>

namespace {

// Joins the examples build directory with the prefix "example_", so "validator" becomes
// "<dir>/example_validator".
std::string example(const std::string& name) {
    return std::string(DAZEZIR_EXAMPLES_BIN_DIR) + "/example_" + name;
}

// Returns only the generator's standard output and ignores its exit code and standard error. If
// the generator fails, the caller gets an empty or cut-off test, and the checks that follow catch
// it.
std::string generated(const std::vector<std::string>& args) {
    return runProgram(std::string(DAZEZIR_GENERATOR_BIN_DIR) + "/generator", args).out;
}

// Replaces the first occurrence of from in text.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    // When from is absent, the failure names the missing text but the test keeps running. The
    // original text comes back unchanged, so that case then fails on its expected verdict as well.
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(Examples, ValidatorAcceptsGeneratedTests) {
    // The pairs include a zero count ("0 0"), a single record ("1 1") and a larger test with a
    // third argument. Each one must pass with exit code 0 and empty standard error.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"10", "5"}, {"0", "0"}, {"1", "1"}, {"3000", "1000", "x"}}) {
        const ChildResult r = runProgram(example("validator"), {}, generated(args));
        EXPECT_EQ(r.exitCode, 0) << ::testing::PrintToString(args) << r;
        EXPECT_EQ(r.err, "");
    }
}

TEST(Examples, ValidatorRejectsDeviationsNamingTheLine) {
    const std::string test = generated({"10", "5"});
    const struct {
        const char* name;
        std::string input;
        std::string err;
    } cases[] = {
        {"other left value", replaced(test, "502625539 1\n", "502625538 1\n"),
         "FAIL record 2 has the left value 502625538, the first record 502625539 (stdin, line 3)\n"},
        {"carriage return", replaced(test, "\n", "\r\n"), "FAIL Expected EOLN (stdin, line 1)\n"},
        {"value zero", replaced(test, " 1\n", " 0\n"),
         "FAIL Integer parameter [name=value] equals to 0, violates the range [1, 10^9] (stdin, line 3)\n"},
        {"missing record", test.substr(0, test.rfind("502625539")),
         "FAIL Unexpected end of file - token expected "
         "(stdin, line 8)\n"},
        {"extra line", test + "\n", "FAIL Expected EOF (stdin, line 9)\n"},
    };
    // Exit code 3 is the validator's rejection, and standard error must name both the fault and
    // its line.
    for (const auto& c : cases) {
        const ChildResult r = runProgram(example("validator"), {}, c.input);
        EXPECT_EQ(r.exitCode, 3) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
    }
}

TEST(Examples, ValidatorWritesItsOverviewLog) {
    TempDir dir;
    const ChildResult r = runProgram(example("validator"), {"--testOverviewLogFileName", dir.file("log.txt")},
                                     generated({"10", "5"}));
    EXPECT_EQ(r.exitCode, 0);
    // The log holds one entry for each variable and each feature. "value" shows min-value-hit and
    // "value-one" is hit because record 2 has the value 1.
    EXPECT_EQ(readFile(dir.file("log.txt")), "\"k\":\n\"n\":\n\"value\": min-value-hit\n\"x\":\n"
                                             "feature \"single-record\":\nfeature \"value-one\": hit\n");
}

TEST(Examples, CheckerJudgesTheLargestValueAndItsCount) {
    TempDir dir;
    // In the "10 5" test, 874593375 is the largest right value and it appears once, so the jury
    // answer is "874593375 1".
    const std::string in = dir.write("in.txt", generated({"10", "5"}));
    const std::string answer = dir.write("ans.txt", "874593375 1\n");
    const struct {
        std::string output;
        int exitCode;
        std::string err;
    } cases[] = {
        {"874593375 1\n", 0, "ok the largest value 874593375 is held by 1 records\n"},
        {"874593375 2\n", 7, "points 0.50 the largest value is right, but the count is 2 instead of 1\n"},
        {"5 1\n", 1, "wrong answer expected the largest value 874593375, found 5\n"},
        {"874593375 9\n", 1,
         "wrong answer Integer parameter [name=count] equals to 9, violates the range [0, 7]\n"},
        {"874593375\n", 2, "wrong output format Unexpected end of file - int32 expected\n"},
        {"874593375 1 0\n", 2, "wrong output format Extra information in the output file\n"},
    };
    for (const auto& c : cases) {
        const ChildResult r = runProgram(example("checker"), {in, dir.write("out.txt", c.output), answer});
        EXPECT_EQ(r.exitCode, c.exitCode) << c.output;
        EXPECT_EQ(r.err, c.err) << c.output;
    }
    // The fourth argument names a result file and "-appes" asks for the XML form. The exit code
    // stays 7 and the file repeats the points and the message.
    const ChildResult xml = runProgram(
        example("checker"), {in, dir.write("out.txt", "874593375 2\n"), answer, dir.file("r.xml"), "-appes"});
    EXPECT_EQ(xml.exitCode, 7);
    EXPECT_EQ(readFile(dir.file("r.xml")),
              "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"points\" points = "
              "\"0.50\">0.50 "
              "the largest value is right, but the count is 2 instead of 1</result>\n");
}

TEST(Examples, InteractorAnswersScriptedGuesses) {
    TempDir dir;
    // The input line holds the upper bound 100 and the secret 37. The guesses 50, 25 and 37 get
    // the replies "<", ">" and "=", after the interactor first prints the bound. The guess count 3
    // goes to tout.txt.
    const std::string in = dir.write("in.txt", "100 37\n");
    const ChildResult found = runProgram(example("interactor"), {in, dir.file("tout.txt")}, "50\n25\n37\n");
    EXPECT_EQ(found.exitCode, 0);
    EXPECT_EQ(found.out, "100\n<\n>\n=\n");
    EXPECT_EQ(found.err, "ok found 37 in 3 guesses\n");
    EXPECT_EQ(readFile(dir.file("tout.txt")), "3\n");

    const ChildResult outOfRange = runProgram(example("interactor"), {in, dir.file("tout.txt")}, "50\n0\n");
    EXPECT_EQ(outOfRange.exitCode, 1);
    EXPECT_EQ(outOfRange.err,
              "wrong answer Integer parameter [name=guess] equals to 0, violates the range [1, 100]\n");
}

TEST(Examples, InteractorTalksToARealContestantThroughPipes) {
    TempDir dir;
    const std::string contestant = std::string(DAZEZIR_E2E_BIN_DIR) + "/contestant_binary_search";
    const std::string in = dir.write("in.txt", "1000000000 123456789\n");
    // The pair holds the interactor's result first and the contestant's result second. Because the
    // guess count can vary, rfind at position 0 checks only the prefix of the message.
    const auto solved = runInteraction(example("interactor"), {in, dir.file("tout.txt")}, contestant, {});
    EXPECT_EQ(solved.first.exitCode, 0) << solved.first;
    EXPECT_EQ(solved.first.err.rfind("ok found 123456789 in ", 0), 0u) << solved.first;
    EXPECT_EQ(solved.second.exitCode, 0);

    const auto stubborn =
        runInteraction(example("interactor"), {in, dir.file("tout.txt")}, contestant, {"5"});
    EXPECT_EQ(stubborn.first.exitCode, 1);
    // When the contestant is given the extra argument "5", it never finds the secret. The
    // interactor stops after 30 guesses, which is enough for binary search up to 10^9.
    EXPECT_EQ(stubborn.first.err, "wrong answer the secret 123456789 was not found in 30 guesses\n");
}

} // namespace
