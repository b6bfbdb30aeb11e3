// Programs reading through the streams as real processes, modular and single-file builds: a validator on
// standard input with strict line ends and line numbers in its messages, and a checker over named files.
#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/temp_files.h"

#include <string>
#include <vector>

namespace {

// The parameter is the file name of one build of the stream program, so every case runs once
// against each build.
class Streams : public ::testing::TestWithParam<std::string> {
protected:
    // Joins the configured binary directory with the parameter, e.g. DAZEZIR_E2E_BIN_DIR +
    // "/e2e_stream_program_single".
    std::string binary() const { return std::string(DAZEZIR_E2E_BIN_DIR) + "/" + GetParam(); }
};

TEST_P(Streams, ValidatorReadsStandardInputStrictly) {
    const struct {
        std::string input;
        int exitCode;
        std::string err;
    } cases[] = {
        {"abc x y z\nfree_text\n", 0, ""},
        {"abc x y z\n\n", 0, ""},
        {"abc x y z\r\nfree_text\r\n", 3, "FAIL Expected EOLN (stdin, line 1)\n"},
        {"abc x y z\nfree_text", 3, "FAIL Expected EOLN (stdin, line 2)\n"},
        {"abc x y z\nfree_text\n\n", 3, "FAIL Expected EOF (stdin, line 3)\n"},
        {"abc x  y z\n", 3, "FAIL Unexpected white-space - token expected (stdin, line 1)\n"},
        {"abc\nx y z\n", 3, "FAIL Unexpected character #10, but ' ' expected (stdin, line 1)\n"},
        {"abcdefghijk x y z\n", 3,
         "FAIL Token parameter [name=name] equals to \"abcdefghijk\", doesn't correspond to pattern "
         "\"[a-z]{1,10}\" (stdin, line 1)\n"},
        {"abc x Y z\n", 3,
         "FAIL Token element w[2] equals to \"Y\", doesn't correspond to pattern \"[a-z]+\" (stdin, line "
         "1)\n"},
        {"abc x y z\nNo\n", 3,
         "FAIL Line [name=comment] equals to \"No\", doesn't correspond to pattern \"[a-z_]*\" (stdin, line "
         "2)\n"},
        // A byte 0xFF is an ordinary character of the line, which the pattern then refuses.
        {"abc x y z\nfree_\xff_text\n", 3,
         "FAIL Line [name=comment] equals to \"free_\xff_text\", doesn't correspond to pattern \"[a-z_]*\" "
         "(stdin, line 2)\n"},
        {"", 3, "FAIL Unexpected end of file - token expected (stdin, line 1)\n"},
    };
    for (const auto& c : cases) {
        // The first argument selects the validator mode; the case input is the program's whole
        // standard input.
        const ChildResult r = runProgram(binary(), {"validator"}, c.input);
        // PrintToString escapes the input, so cases that differ only in "\r" or a 0xFF byte stay
        // readable in a failure.
        EXPECT_EQ(r.exitCode, c.exitCode) << ::testing::PrintToString(c.input) << r;
        EXPECT_EQ(r.err, c.err) << ::testing::PrintToString(c.input);
        EXPECT_EQ(r.out, "");
    }
}

// The checker takes input, output and answer paths in that order; exit 0 accepts, 1 is wrong
// answer, 2 wrong output format, 3 a failure on the judge's files, and output tokens may be split
// by tabs, "\r\n" or several spaces.
TEST_P(Streams, CheckerReadsNamedFilesByTheirRoles) {
    TempDir dir;
    // Its line ends with "\r\n", yet the wrong-answer message quotes it as "case one".
    const std::string in = dir.write("in.txt", "case one\r\n");
    const std::string ans = dir.write("ans.txt", "1 two\n3\n");
    const struct {
        std::string output; // empty: no output file
        bool present;
        int exitCode;
        std::string err;
    } cases[] = {
        {"1\ttwo\r\n  3", true, 0, "ok 3 tokens\n"},
        {"1 two 4", true, 1, "wrong answer case one: token 3 differs: expected '3', found '4'\n"},
        {"1 two", true, 2, "wrong output format Unexpected end of file - token expected\n"},
        {"1 two 3 4", true, 2, "wrong output format Extra information in the output file\n"},
        {"", false, 2, "wrong output format Output file not found: \"" + dir.file("out.txt") + "\"\n"},
    };
    for (const auto& c : cases) {
        // All cases share out.txt, so each writes or deletes it first; otherwise the previous
        // case's file would be read.
        if (c.present)
            dir.write("out.txt", c.output);
        else
            std::remove(dir.file("out.txt").c_str());
        const ChildResult r = runProgram(binary(), {"checker", in, dir.file("out.txt"), ans});
        EXPECT_EQ(r.exitCode, c.exitCode) << c.output << r;
        EXPECT_EQ(r.err, c.err) << c.output;
    }
    // A missing answer file is a failure (3), whereas a missing output file is only wrong output
    // format (2); the input doubles as output here.
    const ChildResult missingAnswer = runProgram(binary(), {"checker", in, in, dir.file("none.txt")});
    EXPECT_EQ(missingAnswer.exitCode, 3) << missingAnswer;
    EXPECT_EQ(missingAnswer.err, "FAIL Answer file not found: \"" + dir.file("none.txt") + "\"\n");
}

INSTANTIATE_TEST_SUITE_P(Builds, Streams,
                         ::testing::Values("e2e_stream_program", "e2e_stream_program_single"));

} // namespace
