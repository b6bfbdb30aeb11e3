// The quit sequence, result files and points as real processes: exact standard error, exit code and result
// file for each verdict path, from the modular build and from the single file.
#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/temp_files.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

// When a result file is named, standard error gets only this notice and the verdict text goes into
// the file.
const std::string kSeeFile = "\nSee file to check exit message\n";
// The declared encoding is windows-1251, which is why the every-byte test decodes the message
// bytes as cp1251.
const std::string kXmlHead = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>";

// How the program is asked to report: on standard error only, in a plain result file given as
// second argument, or in that file with "xml" as third argument.
enum ResultForm { kConsole, kPlain, kXml };

// One expected run: name becomes the test name, and scenario is the first argument, which picks
// what the program does.
struct VerdictCase {
    const char* name;
    std::string scenario;
    ResultForm form;
    int exitCode;
    std::string err;
    // Exact file contents: the plain file holds the bare message with no trailing newline, while
    // the XML file ends with "\n".
    std::string resultFile; // for kPlain and kXml
};

std::string repeated(char c, size_t count) {
    return std::string(count, c);
}

// The notice is 56 characters, so in long-wa it plus 31944 kept characters make 32000 after "wrong
// answer ", and in long-open-mark the kept "ab\x0B" plus 31941 characters give the same 31944.
const std::string kTruncation = "message length exceeds 32000, the message is truncated: ";

// Exit codes follow the verdict: 0 accepted, 1 wrong answer, 2 wrong output format, 3 failure, 7
// points, and partially correct exits with its grade (partial-2 gives 2, partial-0 gives 0). A
// fault on the input or answer stream becomes FAIL with the stream name in parentheses, while on
// output it stays wrong answer or wrong output format. XML writes int points as "5.0" where the
// console keeps "5", and refuses points that are not finite. Long expected/found texts keep 30
// characters, "..." and the last 31.
const VerdictCase kCases[] = {
    {"WrongAnswer", "quitf-wa", kConsole, 1, "wrong answer expected 5, found 4\n", ""},
    {"MessageIsTrimmed", "quit-string", kConsole, 1, "wrong answer padded message\n", ""},
    {"QuitifActsOnlyWhenTrue", "quitif-false-then-true", kConsole, 2, "wrong output format this one\n", ""},
    {"LongMessageIsTruncated", "long-wa", kConsole, 1,
     "wrong answer " + kTruncation + repeated('m', 31944) + "\n", ""},
    {"TruncatedBracketKeepsItsOpenMark", "long-open-mark", kConsole, 1,
     "wrong answer " + kTruncation + "ab\x0B" + repeated('m', 31941) + "\n", ""},
    {"AcceptedWithOneTestCase", "testcase-ok-1", kConsole, 0, "ok  (1 test case)\n", ""},
    {"AcceptedWithSevenTestCases", "testcase-ok-7", kConsole, 0, "ok  (7 test cases)\n", ""},
    {"WrongAnswerInTestCase", "testcase-wa-7", kConsole, 1, "wrong answer x (test case 7)\n", ""},
    {"UnsetTestCaseAddsNothing", "testcase-unset", kConsole, 1, "wrong answer x\n", ""},
    {"TestCaseAndStreamShareOneBracket", "testcase-on-input", kConsole, 3, "FAIL x (test case 3, in.txt)\n",
     ""},
    {"AcceptedOnUnopenedOutputFails", "unopened-ok", kConsole, 3, "FAIL done ()\n", ""},
    {"EnsureOnInputFails", "ensuref-input", kConsole, 3, "FAIL bad (in.txt)\n", ""},
    {"EnsureOnOutputIsWrongAnswer", "ensure-output", kConsole, 1, "wrong answer bad\n", ""},
    {"ValidatorInputNamesTheLine", "validator-line", kConsole, 3, "FAIL Expected EOLN (stdin, line 5)\n", ""},
    {"CheckerInputNamesNoLine", "checker-input-no-line", kConsole, 3, "FAIL bad (in.txt)\n", ""},
    {"UnexpectedEofOnOutputIsPresentationError", "eof-output", kConsole, 2,
     "wrong output format Unexpected end of file - int32 expected\n", ""},
    {"UnexpectedEofOnAnswerFails", "eof-answer", kConsole, 3,
     "FAIL Unexpected end of file - int32 expected (ans.txt)\n", ""},
    {"PartialGradeIsTheExitCode", "partial-2", kConsole, 2, "partially correct (2) half of 4\n", ""},
    {"PartialGradeZeroExitsWithZero", "partial-0", kConsole, 0, "partially correct (0) none\n", ""},
    {"UnknownCodeOnOutputFails", "unknown-code-output", kConsole, 3, "FAIL What is the code ???\n", ""},
    {"UnknownCodeOnInputIsEscalated", "unknown-code-input", kConsole, 3, "FAIL mine (in.txt)\n", ""},
    {"NegativeCodeFails", "negative-code-output", kConsole, 3, "FAIL What is the code ???\n", ""},
    {"ExtraDataIsPresentationError", "extra-data-word", kConsole, 2, "wrong output format direct\n", ""},
    {"InternalFailure", "unopened-fail", kConsole, 3, "FAIL something broke\n", ""},
    {"BusyFormatBufferFails", "unopened-format-busy", kConsole, 3,
     "FAIL FMT_TO_RESULT::__dazezir_format_buffer_usage_count != 0\n", ""},
    {"PointsFromDouble", "points-double", kConsole, 7, "points 2.50 good\n", ""},
    {"PointsFromInt", "points-int", kConsole, 7, "points 5\n", ""},
    {"PointsOfATenth", "points-tenth", kConsole, 7, "points 0.10\n", ""},
    {"PointsFromFloat", "points-float", kConsole, 7, "points 0.50 f\n", ""},
    {"PointsFromLongDouble", "points-long-double", kConsole, 7, "points 3.0 ld\n", ""},
    {"PointsWithoutScoreOnConsole", "points-none", kConsole, 7, "points no score\n", ""},
    // Scores that are not finite are written by the framework, not the C library ("-nan0", "inf0" before).
    {"NaNPointsOnConsole", "points-nan", kConsole, 7, "points nan nan\n", ""},
    {"NaNPointsWithTheSignBitOnConsole", "points-minus-nan", kConsole, 7, "points nan signed\n", ""},
    {"InfinitePointsOnConsole", "points-infinity", kConsole, 7, "points inf inf\n", ""},
    {"MinusInfinitePointsOnConsole", "points-minus-infinity", kConsole, 7, "points -inf -inf\n", ""},
    {"ExpectedButFoundDoubles", "ebf-double", kConsole, 1, "wrong answer expected '1.50', but found '2.0'\n",
     ""},
    {"ExpectedButFoundStringsWithContext", "ebf-string", kConsole, 1,
     "wrong answer line 7: expected 'abc', but found 'abd'\n", ""},
    {"ExpectedButFoundShortensLongTexts", "ebf-long", kConsole, 1,
     "wrong answer expected 'short', but found '" + repeated('a', 30) + "..." + repeated('b', 31) + "'\n",
     ""},
    {"ExpectedButFoundFailKeepsItsWording", "ebf-fail", kConsole, 3,
     "FAIL case: expected '1.0', but found '2.0'\n", ""},
    {"ExpectedButFoundLongDoubles", "ebf-long-double", kConsole, 2,
     "wrong output format expected '0.250', but found '-1.0'\n", ""},
    {"ConsoleKeepsSpecialCharacters", "xml-escape", kConsole, 1,
     "wrong answer a<b>&\"c'\td\xE9 (test case 2)\n", ""},
    {"PlainResultFile", "quitf-wa", kPlain, 1, kSeeFile, "expected 5, found 4"},
    {"PlainResultFileKeepsSpecialCharacters", "xml-escape", kPlain, 1, kSeeFile,
     "a<b>&\"c'\td\xE9 (test case 2)"},
    {"XmlResultFile", "quitf-wa", kXml, 1, kSeeFile,
     kXmlHead + "<result outcome = \"wrong-answer\">expected 5, found 4</result>\n"},
    {"XmlEscapesTheMessage", "xml-escape", kXml, 1, kSeeFile,
     kXmlHead + "<result outcome = \"wrong-answer\">a&lt;b&gt;&amp;&quot;c'.d\xE9 (test case 2)</result>\n"},
    {"XmlPartial", "partial-2", kXml, 2, kSeeFile,
     kXmlHead + "<result outcome = \"partially-correct\" pctype = \"2\">half of 4</result>\n"},
    {"XmlPoints", "points-double", kXml, 7, kSeeFile,
     kXmlHead + "<result outcome = \"points\" points = \"2.50\">2.50 good</result>\n"},
    {"XmlIntPoints", "points-int", kXml, 7, kSeeFile,
     kXmlHead + "<result outcome = \"points\" points = \"5.0\">5</result>\n"},
    {"XmlRefusesInfinitePoints", "points-none", kXml, 3, kSeeFile,
     kXmlHead + "<result outcome = \"fail\">Expected points, but infinity found</result>\n"},
    {"XmlRefusesNaNPoints", "points-nan", kXml, 3, kSeeFile,
     kXmlHead + "<result outcome = \"fail\">Expected points, but NaN found</result>\n"},
    {"XmlRefusesMinusInfinitePoints", "points-minus-infinity", kXml, 3, kSeeFile,
     kXmlHead + "<result outcome = \"fail\">Expected points, but -infinity found</result>\n"},
    {"XmlAccepted", "testcase-ok-7", kXml, 0, kSeeFile,
     kXmlHead + "<result outcome = \"accepted\"> (7 test cases)</result>\n"},
    {"XmlFailure", "unopened-fail", kXml, 3, kSeeFile,
     kXmlHead + "<result outcome = \"fail\">something broke</result>\n"},
};

// The build parameter is a suffix: "" for the modular build, "_single" for the single-file one.
std::string binaryFor(const std::string& build) {
    return std::string(DAZEZIR_E2E_BIN_DIR) + "/e2e_quit_program" + build;
}

// Each parameter pairs one row of kCases with one build, so every row runs twice.
class Verdicts : public ::testing::TestWithParam<std::tuple<VerdictCase, std::string>> {};

TEST_P(Verdicts, EndWithExactOutputAndExitCode) {
    const VerdictCase& c = std::get<0>(GetParam());
    TempDir dir;
    // Argument order is fixed: scenario, then the result file path for the file forms, then "xml"
    // only for the XML form.
    std::vector<std::string> args = {c.scenario};
    if (c.form != kConsole)
        args.push_back(dir.file("result.txt"));
    if (c.form == kXml)
        args.push_back("xml");
    const ChildResult r = runProgram(binaryFor(std::get<1>(GetParam())), args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r;
    EXPECT_EQ(r.err, c.err);
    // No verdict path writes to standard output.
    EXPECT_EQ(r.out, "");
    // The console form names no result file, so there is nothing to read back.
    if (c.form != kConsole) {
        EXPECT_EQ(readFile(dir.file("result.txt")), c.resultFile);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Verdicts,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values("", "_single")),
                         [](const ::testing::TestParamInfo<Verdicts::ParamType>& info) {
                             // Test names are the case name, with "_Single" appended for the
                             // single-file build, e.g. WrongAnswer_Single.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param).empty() ? "" : "_Single");
                         });

class ResultFileFailures : public ::testing::TestWithParam<std::string> {};

TEST_P(ResultFileFailures, UnwritableResultFileFailsOnTheConsole) {
    // A path in a missing directory cannot be opened, while /dev/full opens but refuses every
    // write; both must end as a console FAIL with exit 3 instead of the wrong answer the scenario
    // asks for.
    for (const std::string& path : {std::string("/nonexistent-dir/result.txt"), std::string("/dev/full")}) {
        const ChildResult r = runProgram(binaryFor(GetParam()), {"quitf-wa", path});
        EXPECT_EQ(r.exitCode, 3) << path;
        EXPECT_EQ(r.err, "FAIL Can not write to the result file\n") << path;
    }
}

TEST_P(ResultFileFailures, ExistingResultFileIsReplaced) {
    TempDir dir;
    // The old contents are longer than the new message, so an exact match shows the file was
    // truncated rather than overwritten in place; the exit code of this run is not checked.
    const std::string path = dir.write("result.txt", "old content that is longer than the new one");
    runProgram(binaryFor(GetParam()), {"quitf-wa", path});
    EXPECT_EQ(readFile(path), "expected 5, found 4");
}

TEST_P(ResultFileFailures, VtosOfDoublesIgnoresTheProgramsLocale) {
    // The double must come out as "1234.5", with a dot and no digit grouping, whatever locale the
    // program has.
    const ChildResult r = runProgram(binaryFor(GetParam()), {"vtos-locale"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "1234.5\n");
}

// Whatever bytes the message holds, an XML parser reads the XML result file, and reads the message as
// written: the context marks 0x0B and 0x11 as parentheses, other control bytes as '.', the byte 0x98
// (undefined in windows-1251) as U+FFFD, every other byte decoded.
TEST_P(ResultFileFailures, XmlResultFileIsWellFormedForEveryByte) {
    TempDir dir;
    // The every-byte scenario ends with wrong answer (1) after writing its message into
    // result.xml.
    const ChildResult r = runProgram(binaryFor(GetParam()), {"every-byte", dir.file("result.xml"), "xml"});
    EXPECT_EQ(r.exitCode, 1) << r;
    // The script rebuilds the expected text for bytes 1 to 255 and prints "same" only on an exact
    // match; a file that is not well-formed makes parse raise, so the script exits non-zero.
    const std::string script =
        "import sys, xml.dom.minidom\n"
        "document = xml.dom.minidom.parse(sys.argv[1])\n"
        "text = document.documentElement.firstChild.data\n"
        "expected = ''.join('(' if c == 11 else ')' if c == 17 else '.' if c < 32 else '\\ufffd' if c == "
        "0x98 else "
        "bytes([c]).decode('cp1251') for c in range(1, 256))\n"
        "sys.stdout.write('same' if text == expected else 'differs: ' + ascii(text))\n";
    // Needs python3 at /usr/bin/python3; its minidom parser performs the XML check.
    const ChildResult parsed = runProgram("/usr/bin/python3", {"-c", script, dir.file("result.xml")});
    EXPECT_EQ(parsed.exitCode, 0) << parsed;
    EXPECT_EQ(parsed.out, "same") << parsed;
}

INSTANTIATE_TEST_SUITE_P(Builds, ResultFileFailures, ::testing::Values("", "_single"));

} // namespace
