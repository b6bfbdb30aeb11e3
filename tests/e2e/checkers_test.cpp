// The standard checkers under checkers/ as real processes: verdicts, messages and exit codes on tables of
// outputs and answers, and the rule they all share that a prefix or a suffix of the answer is a wrong answer.
#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/temp_files.h"

#include <string>
#include <vector>

namespace {

// Builds the path of a standard checker binary by appending the name to DAZEZIR_CHECKERS_BIN_DIR.
// For example, "reals" becomes DAZEZIR_CHECKERS_BIN_DIR + "/reals".
std::string checker(const std::string& name) {
    return std::string(DAZEZIR_CHECKERS_BIN_DIR) + "/" + name;
}

// Runs the checker on output and answer files (the input file is empty) with extra arguments after the
// three files.
ChildResult check(const std::string& name, const std::string& output, const std::string& answer,
                  const std::vector<std::string>& extra = {}) {
    const TempDir dir;
    std::vector<std::string> args = {dir.write("in.txt", ""), dir.write("out.txt", output),
                                     dir.write("ans.txt", answer)};
    args.insert(args.end(), extra.begin(), extra.end());
    // The files are passed in a fixed order: input, output, answer, then the extra arguments.
    // After the run, every occurrence of the directory path and its slash is erased from standard
    // error, searching again from the start after each erase. This makes the integers FAIL row
    // compare its message ending as "(ans.txt)".
    ChildResult r = runProgram(checker(name), args);
    // Messages name a file by its path: only its name is compared.
    for (size_t at; (at = r.err.find(dir.path() + "/")) != std::string::npos;)
        r.err.erase(at, dir.path().size() + 1);
    return r;
}

// One row of the verdict table. The exit code follows the verdict: 0 ok, 1 wrong answer, 2 wrong
// output format when an output token is malformed, and 3 FAIL when the answer or the arguments are
// bad. An example of 3 is the answer token '01' for integers.
struct CheckerCase {
    const char* checker;
    std::string output;
    std::string answer;
    // Arguments after the three files. For reals, {"--", "0.1"} sets the tolerance. The reals_1e*
    // checkers fail with 3 on any argument after "--".
    std::vector<std::string> extra;
    int exitCode;
    std::string err;
};

// kLongToken has 80 bytes: 40 'a' followed by 40 'b'. Messages quote it as kLongQuoted: the first
// 30 bytes, "...", and the last 31 bytes. An output of the token plus "c" has 81 bytes, so it is
// quoted as 30 'a's, "...", 30 'b's and "c".
const std::string kLongToken = std::string(40, 'a') + std::string(40, 'b');
const std::string kLongQuoted = std::string(30, 'a') + "..." + std::string(31, 'b');

const CheckerCase kCases[] = {
    // tokens: byte for byte per token, white space free.
    {"tokens", " a\tb\r\n\nc ", "a b c\n", {}, 0, "ok 3 tokens\n"},
    {"tokens", "x", "x", {}, 0, "ok 1 token\n"},
    {"tokens", "", "\n", {}, 0, "ok 0 tokens\n"},
    {"tokens", "a B c", "a b c", {}, 1, "wrong answer 2nd token: expected 'b', but found 'B'\n"},
    {"tokens",
     "a " + kLongToken + "c",
     "a " + kLongToken,
     {},
     1,
     "wrong answer 2nd token: expected '" + kLongQuoted + "', but found '" + std::string(30, 'a') + "..." +
         std::string(30, 'b') + "c'\n"},
    {"tokens", "1.0", "1", {}, 1, "wrong answer 1st token: expected '1', but found '1.0'\n"},
    // tokens_nocase: ASCII letters only fold.
    {"tokens_nocase", "Hello WORLD", "hello world", {}, 0, "ok 2 tokens\n"},
    {"tokens_nocase",
     "stra\xC3\x9F"
     "e",
     "STRA\xC3\x9F"
     "E",
     {},
     0,
     "ok 1 token\n"},
    {"tokens_nocase", "a [", "a {", {}, 1, "wrong answer 2nd token: expected '{', but found '['\n"},
    // integers: values of any length in canonical form.
    {"integers",
     "-5 0 123456789012345678901234567890",
     "-5 0 123456789012345678901234567890",
     {},
     0,
     "ok 3 numbers\n"},
    {"integers", "1 2 4", "1 2 3", {}, 1, "wrong answer 3rd number: expected '3', but found '4'\n"},
    {"integers",
     "1 007",
     "1 7",
     {},
     2,
     "wrong output format the 2nd token '007' is not an integer in canonical form\n"},
    {"integers",
     "-0",
     "0",
     {},
     2,
     "wrong output format the 1st token '-0' is not an integer in canonical form\n"},
    {"integers",
     "+3",
     "3",
     {},
     2,
     "wrong output format the 1st token '+3' is not an integer in canonical form\n"},
    {"integers",
     "3 x",
     "3 4",
     {},
     2,
     "wrong output format the 2nd token 'x' is not an integer in canonical form\n"},
    {"integers", "1", "01", {}, 3, "FAIL the 1st token '01' is not an integer in canonical form (ans.txt)\n"},
    // lines: exact lines, both line ends, trailing blank lines ignored.
    {"lines", "a  b\r\nc\n", "a  b\nc", {}, 0, "ok 2 lines\n"},
    {"lines", "a\n\n \t\n", "a\n", {}, 0, "ok 1 line\n"},
    {"lines", "a\n", "a\n\n\n", {}, 0, "ok 1 line\n"},
    {"lines", "a\n\nb\n", "a\nb\n", {}, 1, "wrong answer 2nd line: expected 'b', but found ''\n"},
    {"lines", "a b \n", "a b\n", {}, 1, "wrong answer 1st line: expected 'a b', but found 'a b '\n"},
    {"lines",
     "a\n",
     "a\n\nb\n",
     {},
     1,
     "wrong answer the output ends after 1 line, the answer has more: the 2nd is ''\n"},
    // yesno: case-insensitive YES and NO only.
    {"yesno", "yes NO Yes", "YES no yEs", {}, 0, "ok 3 answers\n"},
    {"yesno", "YES YES", "YES NO", {}, 1, "wrong answer 2nd answer: expected 'NO', but found 'YES'\n"},
    {"yesno", "YES Y", "YES NO", {}, 2, "wrong output format the 2nd token 'Y' is neither YES nor NO\n"},
    // reals: absolute or relative tolerance, 1e-6 unless given.
    {"reals", "0.3000001 1000.001 -1e-6", "0.3 1000 0", {}, 0, "ok 3 numbers\n"},
    {"reals",
     "1000.0011",
     "1000",
     {},
     1,
     "wrong answer 1st number, error 1.1e-06 above 1e-06: expected '1000', but found '1000.0011'\n"},
    {"reals", "0.31", "0.3", {"--", "0.1"}, 0, "ok 1 number\n"},
    {"reals",
     "0.5",
     "0.3",
     {"--", "1e-1"},
     1,
     "wrong answer 1st number, error 0.2 above 0.1: expected '0.3', but found '0.5'\n"},
    {"reals", "1 abc", "1 2", {}, 2, "wrong output format Expected double, but \"abc\" found\n"},
    {"reals", "1", "1", {"--", "x"}, 3, "FAIL Opts: expected float number but 'x' found\n"},
    {"reals",
     "1",
     "1",
     {"--", "-1"},
     3,
     "FAIL the tolerance must be a non-negative finite number, not '-1'\n"},
    {"reals", "1", "1", {"--", "1", "2"}, 3, "FAIL expected at most one argument after --, the tolerance\n"},
    {"reals_1e4", "1.0001 10001", "1 10000", {}, 0, "ok 2 numbers\n"},
    {"reals_1e4",
     "1.00011",
     "1",
     {},
     1,
     "wrong answer 1st number, error 0.00011 above 0.0001: expected '1', but found '1.00011'\n"},
    {"reals_1e6", "2.000002", "2", {}, 0, "ok 1 number\n"},
    {"reals_1e9",
     "2.000000002",
     "1",
     {},
     1,
     "wrong answer 1st number, error 1 above 1e-09: expected '1', but found '2.000000002'\n"},
    {"reals_1e9", "1.000000001", "1", {}, 0, "ok 1 number\n"},
    {"reals_1e9",
     "1",
     "1",
     {"--", "1"},
     3,
     "FAIL this checker's tolerance is fixed; it takes no arguments after --\n"},
};

// Every row goes through check with an empty input file. A failed message check prints the
// checker, the output and the answer. A failed exit code check prints the expected message.
TEST(Checkers, VerdictsAndMessagesOnATableOfCases) {
    for (const CheckerCase& c : kCases) {
        const ChildResult r = check(c.checker, c.output, c.answer, c.extra);
        EXPECT_EQ(r.err, c.err) << c.checker << " output '" << c.output << "' answer '" << c.answer << "'";
        EXPECT_EQ(r.exitCode, c.exitCode) << c.checker << " " << c.err;
    }
}

// Answers of three items for every checker, the output that is right, and the words of a wrong answer.
struct SequenceCase {
    // The checker under test. Each of the nine rows names a different checker.
    const char* checker;
    std::vector<std::string> items;
    // Joins the items into a text: " " for the token checkers, "\n" for lines. This keeps the
    // inner spaces of "a a" within a single line.
    const char* separator;
    // The word the messages use for one item. The plural is formed by adding "s", as in "ok 3
    // numbers".
    const char* unit;
};

// The lines row uses items such as "a a". The inner space would split a token, so that row shows
// the lines checker treats each line as one item.
const SequenceCase kSequences[] = {
    {"tokens", {"a", "b", "c"}, " ", "token"},           {"tokens_nocase", {"a", "b", "c"}, " ", "token"},
    {"integers", {"1", "2", "3"}, " ", "number"},        {"lines", {"a a", "b b", "c c"}, "\n", "line"},
    {"yesno", {"YES", "NO", "YES"}, " ", "answer"},      {"reals", {"1.5", "2.5", "3.5"}, " ", "number"},
    {"reals_1e4", {"1.5", "2.5", "3.5"}, " ", "number"}, {"reals_1e6", {"1.5", "2.5", "3.5"}, " ", "number"},
    {"reals_1e9", {"1.5", "2.5", "3.5"}, " ", "number"},
};

// Joins items[from, to) with the separator and puts none before the first item. For example, {"a",
// "b", "c"} from 0 to 2 with " " gives "a b", and from == to gives "".
std::string joined(const std::vector<std::string>& items, size_t from, size_t to, const char* separator) {
    std::string text;
    for (size_t i = from; i < to; i++)
        text += (i > from ? separator : "") + items[i];
    return text;
}

// Each checker gets four runs. First, the whole answer plus a newline must be accepted as "ok 3
// <unit>s". Second, the first two items must be a wrong answer naming the missing third item.
// Third, the last two items must be a wrong answer. Fourth, the answer followed by the first item
// again must be a wrong answer.
TEST(Checkers, PrefixOrSuffixOfTheAnswerAndExtraItemsAreWrongAnswers) {
    for (const SequenceCase& c : kSequences) {
        const std::string answer = joined(c.items, 0, 3, c.separator);
        const std::string unit = c.unit;
        const std::string whole = check(c.checker, answer + "\n", answer).err;
        EXPECT_EQ(whole, "ok 3 " + unit + "s\n") << c.checker;

        const ChildResult prefix = check(c.checker, joined(c.items, 0, 2, c.separator), answer);
        EXPECT_EQ(prefix.exitCode, 1) << c.checker;
        EXPECT_EQ(prefix.err, "wrong answer the output ends after 2 " + unit +
                                  "s, the answer has more: the 3rd is '" + c.items[2] + "'\n");

        const ChildResult suffix = check(c.checker, joined(c.items, 1, 3, c.separator), answer);
        EXPECT_EQ(suffix.exitCode, 1) << c.checker;
        // Only the message's first 17 characters, "wrong answer 1st ", are compared, because the
        // rest of the wording differs from checker to checker.
        EXPECT_EQ(suffix.err.compare(0, 17, "wrong answer 1st "), 0) << suffix.err;

        const ChildResult extra = check(c.checker, answer + c.separator + c.items[0], answer);
        EXPECT_EQ(extra.exitCode, 1) << c.checker;
        // The extra-item message says "lines" only for the lines checker and "tokens" for every
        // other checker. For integers the message is therefore "extra tokens in the output: the
        // 4th is '1', the answer has 3 numbers".
        const std::string extraWord = unit == "line" ? "lines" : "tokens";
        EXPECT_EQ(extra.err, "wrong answer extra " + extraWord + " in the output: the 4th is '" + c.items[0] +
                                 "', the answer has 3 " + unit + "s\n");
    }
}

// A result file path is given as the fourth argument, before "--" and the tolerance, and both are
// honoured. Output 0.25 against answer 0.2 is off by 0.05, which is within 0.1, so the exit code
// is 0. The file holds "1 number" without the "ok " prefix or newline that standard error shows.
TEST(Checkers, ReportFileAndArgumentsTogether) {
    const TempDir dir;
    const ChildResult r =
        runProgram(checker("reals"), {dir.write("in", ""), dir.write("out", "0.25"), dir.write("ans", "0.2"),
                                      dir.file("res"), "--", "0.1"});
    EXPECT_EQ(r.exitCode, 0) << r;
    EXPECT_EQ(readFile(dir.file("res")), "1 number");
}

} // namespace
