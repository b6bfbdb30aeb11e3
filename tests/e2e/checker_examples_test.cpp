// The checker examples of the manual (built from the single file, as a judge builds them) run as real
// processes on real files: each one's accepted path and its wrong answers.
#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/temp_files.h"

#include <string>
#include <vector>

namespace {

// One run of a manual example: the contents of the input, output and answer files, the arguments
// that follow the three file paths, and the exit code and standard error the manual shows for it.
struct ExampleCase {
    const char* example;
    std::string input;
    std::string output;
    std::string answer;
    // Arguments placed after the three files. In the checker_arguments rows, adding {"--", "2"}
    // compares only 2 of the 3 values, so output "1 2 4" against answer "1 2 3" changes from a
    // wrong answer to accepted.
    std::vector<std::string> extra;
    // The codes in the table are 0 with an "ok" line, 1 with "wrong answer" and 3 with "FAIL". For
    // example, checker_sum fails with 3 when the jury's answer 5 is not the sum 6.
    int exitCode;
    std::string err;
};

// A long token is quoted in shortened form. The 70 'b's of the checker_words output appear as
// their first 30 bytes, then "...", then their last 31 bytes.
const ExampleCase kCases[] = {
    {"checker_sum", "3 1 2 3", "6", "6", {}, 0, "ok the sum is 6\n"},
    {"checker_sum",
     "3 1 2 3",
     "7",
     "6",
     {},
     1,
     "wrong answer sum of 3 numbers: expected '6', but found '7'\n"},
    {"checker_sum", "3 1 2 3", "6", "5", {}, 3, "FAIL the jury's answer is not the sum\n"},
    {"checker_reals", "2", "0.3000001 1000.0005", "0.3 1000", {}, 0, "ok 2 values, largest error 5e-07\n"},
    {"checker_reals",
     "2",
     "0.3 1000.002",
     "0.3 1000",
     {},
     1,
     "wrong answer 2nd value, error 2e-06: expected '1000.0', but found '1000.0020'\n"},
    {"checker_words", "", "aLiCe", "Alice", {}, 0, "ok ALICE\n"},
    {"checker_words",
     "",
     std::string(70, 'b'),
     "Alice",
     {},
     1,
     "wrong answer the winner is ALICE, not " + std::string(30, 'b') + "..." + std::string(31, 'b') + "\n"},
    {"checker_arguments",
     "3",
     "1 2 4",
     "1 2 3",
     {},
     1,
     "wrong answer 3rd value: expected '3', but found '4'\n"},
    {"checker_arguments", "3", "1 2 4", "1 2 3", {"--", "2"}, 0, "ok 2 of 3 values compared\n"},
    {"checker_bytes", "a b\r\n\x0B", "a b\r\n\x0B", "", {}, 0, "ok 6 bytes copied\n"},
    {"checker_bytes",
     "a b\r\n",
     "a b\n",
     "",
     {},
     1,
     "wrong answer the output differs from the input at its 4th byte (4 bytes, the input has 5)\n"},
    {"checker_scanner", "", "1,2, 3\n", "1 2 3", {}, 0, "ok 3 items\n"},
    {"checker_scanner", "", "1,,2,4", "1 2 3", {}, 1, "wrong answer 3rd item: expected '3', but found '4'\n"},
    {"checker_scanner", "", "1,2", "1 2 3", {}, 1, "wrong answer the output has only 2 items\n"},
    {"checker_scanner", "", "1,2,3,", "1 2", {}, 1, "wrong answer the output has more than 2 items\n"},
};

// A new TempDir is made for every case, so each run sees only the files written for it.
TEST(CheckerExamples, AcceptAndRejectAsTheManualSays) {
    for (const ExampleCase& c : kCases) {
        const TempDir dir;
        std::vector<std::string> args = {dir.write("in", c.input), dir.write("out", c.output),
                                         dir.write("ans", c.answer)};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        // The binary is DAZEZIR_EXAMPLES_BIN_DIR + "/example_" + the example's name, for example
        // .../example_checker_sum.
        const ChildResult r =
            runProgram(std::string(DAZEZIR_EXAMPLES_BIN_DIR) + "/example_" + c.example, args);
        // Both checks print the example's name and its output, so a failing row of the table can
        // be found.
        EXPECT_EQ(r.err, c.err) << c.example << " " << c.output;
        EXPECT_EQ(r.exitCode, c.exitCode) << c.example << " " << c.output;
    }
}

} // namespace
