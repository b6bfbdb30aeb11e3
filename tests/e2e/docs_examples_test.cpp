// The manual's example programs (docs/*.md), built from the single file, run as real processes on the inputs
// the pages show: exit codes, standard output and error, result files and overview logs, byte for byte.
#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/temp_files.h"

#include <string>
#include <vector>

namespace {

// Path of a manual example binary: DAZEZIR_EXAMPLES_BIN_DIR + "/example_" + name.
std::string example(const std::string& name) {
    return std::string(DAZEZIR_EXAMPLES_BIN_DIR) + "/example_" + name;
}

// A program run on standard input, with its arguments.
struct InputCase {
    // Used only in failure messages, to tell the cases of one program apart.
    const char* name;
    std::vector<std::string> args;
    // Fed to the program on standard input.
    std::string input;
    int exitCode;
    std::string err;
};

// Runs the program once per case with the case's arguments and standard input. Each case expects
// nothing on standard output, with the verdict only in the exit code and on standard error. When
// the exit code is wrong, the whole ChildResult is printed.
void expectInputCases(const std::string& program, const std::vector<InputCase>& cases) {
    for (const InputCase& c : cases) {
        const ChildResult r = runProgram(example(program), c.args, c.input);
        EXPECT_EQ(r.exitCode, c.exitCode) << program << ": " << c.name << "\n" << r;
        EXPECT_EQ(r.out, "") << program << ": " << c.name;
        EXPECT_EQ(r.err, c.err) << program << ": " << c.name;
    }
}

// A checker run on an output, the input and answer files being fixed.
struct OutputCase {
    // Used only in failure messages. The output text is the only thing that varies between the
    // cases of one call.
    const char* name;
    std::string output;
    int exitCode;
    std::string err;
};

// The files are named in the program's working folder, as the pages run them, so that messages naming a
// file show the name as the pages do.
void expectOutputCases(const std::string& program, const std::string& input, const std::string& answer,
                       const std::vector<OutputCase>& cases) {
    // One directory serves all the cases of a call. in.txt and ans.txt are written once, and
    // out.txt is rewritten before each run. The program gets relative names and runs in
    // dir.path(), so a message such as "(based on ans.txt)" matches the expected text.
    TempDir dir;
    dir.write("in.txt", input);
    dir.write("ans.txt", answer);
    for (const OutputCase& c : cases) {
        dir.write("out.txt", c.output);
        const ChildResult r = runProgram(example(program), {"in.txt", "out.txt", "ans.txt"}, "", dir.path());
        EXPECT_EQ(r.exitCode, c.exitCode) << program << ": " << c.name << "\n" << r;
        EXPECT_EQ(r.out, "") << program << ": " << c.name;
        EXPECT_EQ(r.err, c.err) << program << ": " << c.name;
    }
}

// n = 5 values and q = 3 queries. Two values sit at the bounds -10^9 and 10^9, and the queries are
// 1 5, 2 3 and 4 4. The validator's log for this test follows from these values.
const std::string kRangeSumsTest = "5 3\n1 -2 3 1000000000 -1000000000\n1 5\n2 3\n4 4\n";

TEST(DocsExamples, ValidatorBoundsAcceptsExactlyTheFormat) {
    expectInputCases(
        "validator_bounds",
        {
            {"valid", {}, kRangeSumsTest, 0, ""},
            {"valid in the small group", {"--group", "small"}, "2 1\n5 7\n1 2\n", 0, ""},
            {"l above r",
             {},
             "5 3\n1 -2 3 1000000000 -1000000000\n1 5\n3 2\n4 4\n",
             3,
             "FAIL query 2: l = 3 is greater than r = 2 (stdin, line 4)\n"},
            {"n above the small group's limit",
             {"--group", "small"},
             "1001 1\n",
             3,
             "FAIL Integer parameter [name=n] equals to 1001, violates the range [1, 1000] (stdin, line "
             "1)\n"},
            {"value out of range",
             {},
             "5 3\n1 -2 3 1000000001 -1000000000\n",
             3,
             "FAIL Integer element a[4] equals to 1000000001, violates the range [-10^9, 10^9] (stdin, line "
             "2)\n"},
            {"two spaces",
             {},
             "5 3\n1 -2  3 1000000000 -1000000000\n",
             3,
             "FAIL Unexpected white-space - token expected (stdin, line 2)\n"},
            {"carriage return", {}, "5 3\r\n", 3, "FAIL Expected EOLN (stdin, line 1)\n"},
            {"carriage return after n",
             {},
             "1\r\n",
             3,
             "FAIL Unexpected character #13, but ' ' expected (stdin, line 1)\n"},
            {"leading zero", {}, "05 3\n", 3, "FAIL Expected integer, but \"05\" found (stdin, line 1)\n"},
            {"no last line end",
             {},
             kRangeSumsTest.substr(0, kRangeSumsTest.size() - 1),
             3,
             "FAIL Expected EOLN (stdin, line 5)\n"},
            {"empty line at the end", {}, kRangeSumsTest + "\n", 3, "FAIL Expected EOF (stdin, line 6)\n"},
            {"testset without value",
             {"--testset"},
             kRangeSumsTest,
             3,
             "FAIL Validator must be run with the following arguments: [--testset testset] [--group group] "
             "[--testOverviewLogFileName fileName]\n"},
        });
}

// The log has one line per variable, in the order a, l, n, q, r, then the features. For the valid
// test, a hits both bounds, l hits 1 and r hits 5, which equals n. The query 1 5 covers the whole
// array, so "whole-array-query" is marked as hit.
TEST(DocsExamples, ValidatorBoundsWritesItsOverviewLog) {
    TempDir dir;
    const std::string expectedLog =
        "\"a\": min-value-hit max-value-hit\n\"l\": min-value-hit\n\"n\":\n\"q\":\n"
        "\"r\": max-value-hit\nfeature \"whole-array-query\": hit\n";
    const ChildResult valid = runProgram(example("validator_bounds"),
                                         {"--testOverviewLogFileName", dir.file("log.txt")}, kRangeSumsTest);
    EXPECT_EQ(valid.exitCode, 0) << valid;
    EXPECT_EQ(readFile(dir.file("log.txt")), expectedLog);

    // A rejected test gets the log of what was read until the rejection; here the features line stays
    // unmarked.
    const ChildResult rejected =
        runProgram(example("validator_bounds"), {"--testOverviewLogFileName", dir.file("rejected.txt")},
                   "3 2\n5 5 5\n2 3\n3 1\n");
    // The test "3 2 / 5 5 5 / 2 3 / 3 1" is rejected at its second query because l = 3 exceeds r =
    // 1. By then l has read 2 and 3, hitting only the maximum n = 3. r has read 3 and 1, hitting
    // both bounds. The values 5 hit neither bound, and no query covered 1..3, so the feature line
    // stays unmarked.
    EXPECT_EQ(rejected.exitCode, 3) << rejected;
    EXPECT_EQ(readFile(dir.file("rejected.txt")),
              "\"a\":\n\"l\": max-value-hit\n\"n\":\n\"q\":\n\"r\": min-value-hit max-value-hit\n"
              "feature \"whole-array-query\":\n");
}

TEST(DocsExamples, ValidatorGridChecksEveryRowByItsPattern) {
    expectInputCases(
        "validator_grid",
        {
            {"valid", {}, "3 5\n.#...\n.#.#.\n...#.\n", 0, ""},
            {"short row",
             {},
             "3 5\n.#...\n.#.#\n...#.\n",
             3,
             "FAIL Line [name=row] equals to \".#.#\", doesn't correspond to pattern \"[.#]{5}\" "
             "(stdin, line 3)\n"},
            {"blocked start",
             {},
             "3 5\n##...\n.#.#.\n...#.\n",
             3,
             "FAIL the top left corner must be free (stdin, line 2)\n"},
            {"blocked end",
             {},
             "3 5\n.#...\n.#.#.\n...##\n",
             3,
             "FAIL the bottom right corner must be free (stdin, line 4)\n"},
            {"missing row", {}, "3 5\n.#...\n.#.#.\n", 3, "FAIL Expected EOLN (stdin, line 4)\n"},
            {"too wide",
             {},
             "2 100000\n",
             3,
             "FAIL Integer parameter [name=w] equals to 100000, violates the range [2, 1000] (stdin, "
             "line 1)\n"},
        });
}

// Each price must have exactly two digits after the point, with no leading zero, no exponent and
// no "-0.00". The price must be in [0.01, 1000]. The budget must be in [1, 10^18], so 10^18 + 1 is
// rejected.
TEST(DocsExamples, StreamsStrictRealPinsDownTheDigits) {
    expectInputCases("streams_strict_real",
                     {
                         {"valid", {}, "2 1000000000000000000\n0.01 1000.00\n", 0, ""},
                         {"one digit",
                          {},
                          "1 5\n1.5\n",
                          3,
                          "FAIL Expected strict double with number of digits after point in range [2,2], but "
                          "\"1.5\" found "
                          "(stdin, line 2)\n"},
                         {"three digits",
                          {},
                          "1 5\n1.500\n",
                          3,
                          "FAIL Expected strict double with number of digits after point in range [2,2], but "
                          "\"1.500\" found "
                          "(stdin, line 2)\n"},
                         {"leading zero",
                          {},
                          "1 5\n01.50\n",
                          3,
                          "FAIL Expected strict double, but \"01.50\" found (stdin, line 2)\n"},
                         {"exponent",
                          {},
                          "1 5\n1e3\n",
                          3,
                          "FAIL Expected strict double, but \"1e3\" found (stdin, line 2)\n"},
                         {"negative zero",
                          {},
                          "1 5\n-0.00\n",
                          3,
                          "FAIL Redundant minus in \"-0.00\" found (stdin, line 2)\n"},
                         {"price zero",
                          {},
                          "1 5\n0.00\n",
                          3,
                          "FAIL Strict double element price[1] equals to 0, violates the range [0.01, 1000] "
                          "(stdin, line 2)\n"},
                         {"budget",
                          {},
                          "1 1000000000000000001\n1.00\n",
                          3,
                          "FAIL Integer parameter [name=budget] equals to 1000000000000000001, violates the "
                          "range [1, 10^18] "
                          "(stdin, line 1)\n"},
                     });
}

// The words may be laid out on one line or one per line. A capital letter fails the word pattern
// and gives wrong answer (exit 1). Running out of words or leaving words over gives wrong output
// format (exit 2).
TEST(DocsExamples, StreamsWordsChecksEveryWord) {
    expectOutputCases(
        "streams_words", "4\npear apple fig kiwi\n", "apple fig kiwi pear\n",
        {
            {"one line", "apple fig kiwi pear\n", 0, "ok 4 words in order\n"},
            {"one word per line", "apple\nfig\nkiwi\npear\n", 0, "ok 4 words in order\n"},
            {"wrong order", "apple kiwi fig pear\n", 1, "wrong answer word 2: expected fig, found kiwi\n"},
            {"capital", "apple fig Kiwi pear\n", 1,
             "wrong answer Token element word[3] equals to \"Kiwi\", doesn't correspond to pattern "
             "\"[a-z]{1,20}\"\n"},
            {"too few", "apple fig\n", 2, "wrong output format Unexpected end of file - token expected\n"},
            {"too many", "apple fig kiwi pear plum\n", 2,
             "wrong output format Extra information in the output file\n"},
        });
}

// Output 12.6 against answer 12.5 reports error 0.008, which is 0.1 / 12.5. "nan" and "12,5" are
// rejected as they are read. "1e400" reads as inf and is then rejected by the range [0, 1e18] as a
// wrong answer.
TEST(DocsExamples, StreamsRealsComparesWithATolerance) {
    expectOutputCases(
        "streams_reals", "x\n", "12.5\n",
        {
            {"exact", "12.5\n", 0, "ok the area is 12.500000000\n"},
            {"exponent", "1.25e1\n", 0, "ok the area is 12.500000000\n"},
            {"within tolerance", "12.500000001\n", 0, "ok the area is 12.500000001\n"},
            {"off", "12.6\n", 1, "wrong answer expected 12.500000000, found 12.600000000 (error 0.008)\n"},
            {"comma", "12,5\n", 2, "wrong output format Expected double, but \"12,5\" found\n"},
            {"nan", "nan\n", 2, "wrong output format Expected double, but \"nan\" found\n"},
            {"infinite", "1e400\n", 1,
             "wrong answer Double parameter [name=area] equals to inf, violates the range [0, 1e+18]\n"},
            {"empty", "", 2, "wrong output format Unexpected end of file - double expected\n"},
        });
}

// Each query takes one line of the output. Here 6 has the four divisors 1 2 3 6, so "one line"
// with 7 numbers fails query 1. A missing third line reports 0 numbers found. The output's last
// line end may be absent.
TEST(DocsExamples, StreamsLinesReadsEachLineThroughAStreamOverIt) {
    const std::string answer = "1 2 3 6\n1 7\n1\n";
    expectOutputCases(
        "streams_lines", "3\n6\n7\n1\n", answer,
        {
            {"right", answer, 0, "ok 3 queries\n"},
            {"no last line end", "1 2 3 6\n1 7\n1", 0, "ok 3 queries\n"},
            {"one line", "1 2 3 6 1 7 1\n", 1, "wrong answer query 1: expected 4 numbers, found 7\n"},
            {"missing line", "1 2 3 6\n1 7\n", 1, "wrong answer query 3: expected 1 numbers, found 0\n"},
            {"wrong divisor", "1 2 3 5\n1 7\n1\n", 1, "wrong answer query 1: expected 6, found 5\n"},
            {"word", "1 2 3 6\n1 seven\n1\n", 2,
             "wrong output format Expected integer, but \"seven\" found\n"},
            {"extra line", answer + "1\n", 2, "wrong output format Extra information in the output file\n"},
        });
    // A separate call with a broken answer file: the answer's "x" cannot be read as an integer, so
    // the verdict is FAIL and names ans.txt, not a wrong answer.
    expectOutputCases(
        "streams_lines", "3\n6\n7\n1\n", "1 2 3 6\n1 x\n1\n",
        {{"broken answer", answer, 3, "FAIL Expected integer, but \"x\" found (based on ans.txt)\n"}});
}

// Five items of sizes 6 4 5 5 3 and box capacity 10. "1 1 2 2 3" fills box 1 with 6 + 4 = 10 and
// box 2 with 5 + 5 = 10. "1 2 1 2 1" puts 6 + 5 = 11 into box 1 at item 3.
const std::string kPackingInput = "5 10\n6 4 5 5 3\n";

TEST(DocsExamples, VerdictsPointsScoresAValidPacking) {
    // Four boxes against the jury's 3 scores 3 / 4 = 0.750 points, with exit code 7.
    expectOutputCases(
        "verdicts_points", kPackingInput, "3\n",
        {
            {"as the jury", "3\n1 1 2 2 3\n", 0, "ok 3 boxes, as the jury\n"},
            {"one box more", "4\n1 2 3 3 4\n", 7, "points 0.750 4 boxes, the jury has 3\n"},
            {"over capacity", "3\n1 2 1 2 1\n", 1, "wrong answer box 1 is over capacity after item 3\n"},
            {"box out of range", "3\n1 1 2 2 4\n", 1,
             "wrong answer Integer parameter [name=box] equals to 4, violates the range [1, 3]\n"},
            {"extra output", "3\n1 1 2 2 3 7\n", 2,
             "wrong output format Extra information in the output file\n"},
        });
    // With a jury answer of 4, a contestant using 3 boxes beats the jury, so the verdict is FAIL
    // rather than accepted.
    expectOutputCases("verdicts_points", kPackingInput, "4\n",
                      {{"better than the jury", "3\n1 1 2 2 3\n", 3,
                        "FAIL the contestant used 3 boxes, fewer than the jury's 4\n"}});
}

// Four numbers, 2 9 7 1, whose answers are YES NO YES NO. Test case 3 is the number 7.
const std::string kPrimesInput = "4\n2\n9\n7\n1\n";

TEST(DocsExamples, VerdictsTestCasesNameTheCase) {
    expectOutputCases(
        "verdicts_testcases", kPrimesInput, "YES NO YES NO\n",
        {
            {"right", "YES NO YES NO\n", 0, "ok all answers are right (4 test cases)\n"},
            {"wrong third", "YES NO NO NO\n", 1,
             "wrong answer is 7 prime: expected 'YES', but found 'NO' (test case 3)\n"},
            {"lower case", "YES NO yes NO\n", 1,
             "wrong answer Token parameter [name=answer] equals to \"yes\", doesn't correspond to "
             "pattern \"YES|NO\" (test case 3)\n"},
            {"too few", "YES NO\n", 2,
             "wrong output format Unexpected end of file - token expected (test case 3)\n"},
        });
}

// A fourth argument names a result file. The verdict text goes there, and standard error only says
// to see the file. With -appes, in either letter case, the file holds an XML result with an
// outcome attribute, plus a points attribute for a points verdict.
TEST(DocsExamples, VerdictsGoToResultFilesInPlainAndXmlForm) {
    TempDir dir;
    const struct {
        const char* program;
        std::string input;
        std::string answer;
        std::string output;
        std::vector<std::string> report;
        int exitCode;
        std::string file;
    } cases[] = {
        {"verdicts_testcases",
         kPrimesInput,
         "YES NO YES NO\n",
         "YES NO NO NO\n",
         {"result.txt"},
         1,
         "is 7 prime: expected 'YES', but found 'NO' (test case 3)"},
        {"verdicts_testcases",
         kPrimesInput,
         "YES NO YES NO\n",
         "YES NO NO NO\n",
         {"result.txt", "-appes"},
         1,
         "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"wrong-answer\">is 7 prime: "
         "expected "
         "'YES', but found 'NO' (test case 3)</result>\n"},
        {"verdicts_points",
         kPackingInput,
         "3\n",
         "4\n1 2 3 3 4\n",
         {"result.txt", "-appes"},
         7,
         "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"points\" points = "
         "\"0.750\">0.750 4 "
         "boxes, the jury has 3</result>\n"},
        {"verdicts_points",
         kPackingInput,
         "3\n",
         "3\n1 1 2 2 3\n",
         {"result.txt", "-APPES"},
         0,
         "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"accepted\">3 boxes, as the "
         "jury</result>\n"},
    };
    // report[0] is the result file's name, and the other entries become arguments after it. The
    // directory is shared, so the files are overwritten for each case.
    for (const auto& c : cases) {
        std::vector<std::string> args = {dir.write("in.txt", c.input), dir.write("out.txt", c.output),
                                         dir.write("ans.txt", c.answer), dir.file(c.report[0])};
        args.insert(args.end(), c.report.begin() + 1, c.report.end());
        const ChildResult r = runProgram(example(c.program), args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.program << " " << c.output << r;
        EXPECT_EQ(r.err, "\nSee file to check exit message\n") << c.program << " " << c.output;
        EXPECT_EQ(readFile(dir.file(c.report[0])), c.file) << c.program << " " << c.output;
    }
}

TEST(DocsExamples, InteractorPlaysTheContestantOfTheManual) {
    TempDir dir;
    const struct {
        std::string test;
        std::string err;
        std::string guesses;
    } cases[] = {
        {"100 37\n", "ok found 37 in 3 guesses\n", "3\n"},
        {"100 1\n", "ok found 1 in 6 guesses\n", "6\n"},
        {"100 100\n", "ok found 100 in 7 guesses\n", "7\n"},
        {"1 1\n", "ok found 1 in 1 guesses\n", "1\n"},
        {"1000000000 123456789\n", "ok found 123456789 in 29 guesses\n", "29\n"},
    };
    // runInteraction's first result is the interactor and its second is the contestant. Both must
    // exit 0, the contestant with nothing on standard error. tout.txt must hold the number of
    // guesses.
    for (const auto& c : cases) {
        const auto played =
            runInteraction(example("interactor"), {dir.write("in.txt", c.test), dir.file("tout.txt")},
                           example("interactor_contestant"), {});
        EXPECT_EQ(played.first.exitCode, 0) << c.test << played.first;
        EXPECT_EQ(played.first.err, c.err) << c.test;
        EXPECT_EQ(played.second.exitCode, 0) << c.test << played.second;
        EXPECT_EQ(played.second.err, "") << c.test;
        EXPECT_EQ(readFile(dir.file("tout.txt")), c.guesses) << c.test;
    }

    // The page's session typed by hand: the interactor's messages to the contestant on standard output.
    const ChildResult typed = runProgram(
        example("interactor"), {dir.write("in.txt", "100 37\n"), dir.file("tout.txt")}, "50\n25\n37\n");
    // With the test "100 37", the interactor writes the bound 100, then answers 50 with '<', 25
    // with '>' and 37 with '=', and reports 3 guesses.
    EXPECT_EQ(typed.exitCode, 0) << typed;
    EXPECT_EQ(typed.out, "100\n<\n>\n=\n");
    EXPECT_EQ(typed.err, "ok found 37 in 3 guesses\n");
}

} // namespace
