// The default output validator checker as a real process, on a table of cases taken from the package
// format's rules: token splitting, case and space-change sensitivity, float tolerances and the number
// grammar, and the flag errors.
#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/temp_files.h"

#include <string>
#include <vector>

namespace {

struct ValidatorCase {
    std::vector<std::string> flags;
    std::string output;
    std::string answer;
    int exitCode; // as the native convention has it (0, 1, 3); the test expects the package codes for it
    std::string err;
};

const std::string kWa = "wrong answer ";
const std::string kLong(70000, 'a');

const ValidatorCase kCases[] = {
    // Tokens are split at runs of the six white-space bytes; the count must match.
    {{},
     "a\x0B\x0C"
     "b\r\n\tc  ",
     "a b c",
     0,
     "ok 3 tokens\n"},
    {{}, "", "", 0, "ok 0 tokens\n"},
    {{}, "\n\n", " ", 0, "ok 0 tokens\n"},
    {{}, "a b", "a b c", 1, kWa + "the output ends after 2 tokens, the answer has more: the 3rd is 'c'\n"},
    {{},
     "a b c d",
     "a b c",
     1,
     kWa + "extra tokens in the output: the 4th is 'd', the answer has 3 tokens\n"},
    {{}, "b c", "a b c", 1, kWa + "1st token: expected 'a', but found 'b'\n"},
    {{},
     "a\x01"
     "b",
     "a",
     1,
     kWa + "1st token: expected 'a', but found 'a\x01"
           "b'\n"},
    // Letters compare case-insensitively (ASCII only) unless case_sensitive.
    {{}, "HeLLo", "hello", 0, "ok 1 token\n"},
    {{"case_sensitive"}, "HeLLo", "hello", 1, kWa + "1st token: expected 'hello', but found 'HeLLo'\n"},
    {{}, "\xC3\x89", "\xC3\xA9", 1, kWa + "1st token: expected '\xC3\xA9', but found '\xC3\x89'\n"},
    {{}, "[", "{", 1, kWa + "1st token: expected '{', but found '['\n"},
    // space_change_sensitive: the white space runs must be the same bytes, leading and trailing included.
    {{"space_change_sensitive"}, "a  b\n", "a  b\n", 0, "ok 2 tokens\n"},
    {{"space_change_sensitive"}, "A  b\n", "a  b\n", 0, "ok 2 tokens\n"},
    {{"space_change_sensitive"},
     "a b\n",
     "a  b\n",
     1,
     kWa + "white space before the 2nd token: expected '  ', but found ' '\n"},
    {{"space_change_sensitive"},
     " a",
     "a",
     1,
     kWa + "white space before the 1st token: expected '', but found ' '\n"},
    {{"space_change_sensitive"},
     "a",
     "a\n",
     1,
     kWa + "white space after the last token: expected '\\n', but found ''\n"},
    {{"space_change_sensitive"},
     "a\r\n",
     "a\n",
     1,
     kWa + "white space after the last token: expected '\\n', but found '\\r\\n'\n"},
    {{"space_change_sensitive"},
     "\t\x0B\x0C",
     " ",
     1,
     kWa + "white space in the output: expected ' ', but found '\\t\\v\\f'\n"},
    {{"space_change_sensitive"},
     "a",
     "a b",
     1,
     kWa + "the output ends after 1 token, the answer has more: the 2nd is 'b'\n"},
    // Without a tolerance numbers are texts.
    {{}, "1.0", "1", 1, kWa + "1st token: expected '1', but found '1.0'\n"},
    {{}, "1E5", "1e5", 0, "ok 1 token\n"},
    // float_absolute_tolerance: |s - a| <= e.
    {{"float_absolute_tolerance", "0.1"}, "1.05 -0.95", "1 -1", 0, "ok 2 tokens\n"},
    {{"float_absolute_tolerance", "0.1"},
     "1.2",
     "1",
     1,
     kWa + "1st token differs by 0.2, more than the tolerance: expected '1', but found '1.2'\n"},
    {{"float_absolute_tolerance", "0.1"},
     "1000.5",
     "1000",
     1,
     kWa + "1st token differs by 0.5, more than the tolerance: expected '1000', but found '1000.5'\n"},
    // float_relative_tolerance: |s - a| <= e|a|.
    {{"float_relative_tolerance", "0.001"}, "1000.5 -999", "1000 -1000", 0, "ok 2 tokens\n"},
    {{"float_relative_tolerance", "0.001"},
     "0.0005",
     "0",
     1,
     kWa + "1st token differs by 0.0005, more than the tolerance: expected '0', but found '0.0005'\n"},
    // float_tolerance: either one accepts.
    {{"float_tolerance", "0.1"}, "1.05 1050", "1 1000", 0, "ok 2 tokens\n"},
    {{"float_tolerance", "0.1"},
     "1.2",
     "1",
     1,
     kWa + "1st token differs by 0.2, more than the tolerance: expected '1', but found '1.2'\n"},
    // With a tolerance integers compare as numbers, the forms of the grammar are numbers, and an output
    // token that is not a number where the answer has one is a wrong answer.
    {{"float_tolerance", "0"}, "10.0 1e1 +10 10. 0.5 -5E-1 5", "10 10 10 10 .5 -.5 5", 0, "ok 7 tokens\n"},
    {{"float_tolerance", "1e-6"},
     "abc",
     "1",
     1,
     kWa + "1st token is not a number: expected '1', but found 'abc'\n"},
    {{"float_tolerance", "1e-6"},
     "inf",
     "1e400",
     1,
     kWa + "1st token is not a number: expected '1e400', but found 'inf'\n"},
    {{"float_tolerance", "1e-6"},
     "0x10",
     "16",
     1,
     kWa + "1st token is not a number: expected '16', but found '0x10'\n"},
    {{"float_tolerance", "1e-6"},
     "1e",
     "1",
     1,
     kWa + "1st token is not a number: expected '1', but found '1e'\n"},
    {{"float_tolerance", "1e-6"},
     ".",
     "1",
     1,
     kWa + "1st token is not a number: expected '1', but found '.'\n"},
    {{"float_tolerance", "1e-6"}, "1e400", "1e400", 0, "ok 1 token\n"},
    // An answer token that is not a number compares as text.
    {{"float_tolerance", "1e-6"}, "ABC e5 .", "abc E5 .", 0, "ok 3 tokens\n"},
    // At least 30 digits on each side of the point.
    {{"float_relative_tolerance", "1e-12"},
     "0.0000000000000000000000000000000000000010000000000001 123456789012345678901234567890123.5",
     "1e-39 1.234567890123456789012345678901235e32",
     0,
     "ok 2 tokens\n"},
    {{"float_relative_tolerance", "1e-12"},
     "0.00000000000000000000000000000000000000101",
     "0.000000000000000000000000000000000000001",
     1,
     kWa + "1st token differs by 1e-41, more than the tolerance: expected "
           "'0.000000000000000000000000000000000000001', but found "
           "'0.00000000000000000000000000000000000000101'\n"},
    // Numbers are read correctly rounded, the short forms and the long ones alike: with a zero tolerance
    // only texts of one double match.
    {{"float_tolerance", "0"},
     "0.1000000000000000055511151231257827 9007199254740993 10000000000000000000000 1e23 4.35",
     "0.1 9007199254740992 1e22 100000000000000000000000 435e-2",
     0,
     "ok 5 tokens\n"},
    {{"float_tolerance", "0"},
     "0.10000000000000002",
     "0.1",
     1,
     kWa + "1st token differs by 1.38778e-17, more than the tolerance: expected '0.1', but found "
           "'0.10000000000000002'\n"},
    // Tokens longer than the read buffer.
    {{}, kLong + "b " + kLong, kLong + "b " + kLong, 0, "ok 2 tokens\n"},
    {{},
     kLong + "b",
     kLong + "c",
     1,
     kWa + "1st token: expected '" + std::string(30, 'a') + "..." + std::string(30, 'a') + "c', but found '" +
         std::string(30, 'a') + "..." + std::string(30, 'a') + "b'\n"},
    // Flag errors are failures.
    {{"float_tolerance", "0.1", "float_tolerance", "0.2"},
     "1",
     "1",
     3,
     "FAIL output validator flags: float_tolerance is given twice\n"},
    {{"float_absolute_tolerance", "0.1", "float_absolute_tolerance", "0.1"},
     "1",
     "1",
     3,
     "FAIL output validator flags: float_absolute_tolerance is given twice\n"},
    {{"float_relative_tolerance", "0.1", "float_tolerance", "0.1"},
     "1",
     "1",
     3,
     "FAIL output validator flags: float_tolerance cannot be combined with float_absolute_tolerance or "
     "float_relative_tolerance\n"},
    {{"float_absolute_tolerance", "0.1", "float_relative_tolerance", "0.2"}, "1.15", "1", 0, "ok 1 token\n"},
    {{"float_tolerance"}, "1", "1", 3, "FAIL output validator flags: float_tolerance needs a value\n"},
    {{"float_tolerance", "x"},
     "1",
     "1",
     3,
     "FAIL output validator flags: the value of float_tolerance is not a non-negative number: 'x'\n"},
    {{"float_tolerance", "-1"},
     "1",
     "1",
     3,
     "FAIL output validator flags: the value of float_tolerance is not a non-negative number: '-1'\n"},
    {{"ignore_case"}, "1", "1", 3, "FAIL output validator flags: unknown flag 'ignore_case'\n"},
};

// Run as the package format runs it: input and answer named, the feedback directory third, the flags after
// it, the output on standard input.
ChildResult runValidator(const TempDir& dir, const std::vector<std::string>& flags, const std::string& output,
                         const std::string& answer) {
    std::vector<std::string> args = {dir.write("in", ""), dir.write("ans", answer), dir.path() + "/"};
    args.insert(args.end(), flags.begin(), flags.end());
    return runProgram(std::string(DAZEZIR_CHECKERS_BIN_DIR) + "/default_output_validator", args, output);
}

// Accepted exits 42, a wrong answer 43, a failure 3; the verdict line goes to judgemessage.txt and standard
// error alike.
TEST(DefaultOutputValidator, FollowsThePackageFormatRules) {
    for (const ValidatorCase& c : kCases) {
        const TempDir dir;
        const ChildResult r = runValidator(dir, c.flags, c.output, c.answer);
        const std::string what = ::testing::PrintToString(c.flags) + " output '" + c.output.substr(0, 80) +
                                 "' answer '" + c.answer.substr(0, 80) + "'";
        EXPECT_EQ(r.err, c.err) << what;
        EXPECT_EQ(r.exitCode, c.exitCode == 0 ? 42 : c.exitCode == 1 ? 43 : c.exitCode) << what;
        EXPECT_EQ(readFile(dir.file("judgemessage.txt")), c.err) << what;
    }
}

// Numbers of up to 19 digits are valued by the checker itself, longer ones by the general conversion. Every
// count of digits before and after the point (up to 15 in all, so that the values are exact), with either
// sign or none and with an exponent or none, is read in the output against the same value in the answer
// written with more than 19 digits: with a zero tolerance any digit or sign misread is a wrong answer.
TEST(DefaultOutputValidator, ReadsDigitRunsOfEveryLengthExactly) {
    const std::string digits = "98765432104567891234";
    std::string output, answer;
    long long tokens = 0;
    for (int before = 0; before <= 15; before++)
        for (int after = 0; before + after <= 15; after++) {
            if (before + after == 0)
                continue;
            const std::string sign = tokens % 3 == 0 ? "-" : tokens % 3 == 1 ? "+" : "";
            std::string number = digits.substr(0, size_t(before));
            if (after > 0)
                number += "." + digits.substr(size_t(before), size_t(after));
            const std::string exponent = tokens % 4 == 0 ? "e-3" : "";
            output += sign + number + exponent + (tokens % 2 == 0 ? "\n" : " ");
            answer += sign + number + (after > 0 ? "" : ".") + std::string(20, '0') + exponent + " ";
            tokens++;
        }
    const TempDir dir;
    const ChildResult r = runValidator(dir, {"float_tolerance", "0"}, output, answer);
    EXPECT_EQ(r.err, "ok " + std::to_string(tokens) + " tokens\n");
    EXPECT_EQ(r.exitCode, 42);
}

} // namespace
