// Checkers, interactors and validators started as real processes with real command lines and files: usage
// failures, the help screen, result files, the finalize guard and the validator's overview log.
#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/temp_files.h"

#include <algorithm>
#include <sys/stat.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Exact stderr texts. Usage failures print kCheckerUsage or kInteractorUsage, in some cases
// followed by kHint, and then a line end. The tests join the pieces as each case needs.
const std::string kCheckerUsage =
    "FAIL Program must be run with the following arguments: <input-file> <output-file> "
    "<answer-file> [<report-file> [<-appes>]]";
const std::string kInteractorUsage = "FAIL Program must be run with the following arguments: <input-file> "
                                     "<output-file> [<answer-file> [<report-file> [<-appes>]]]";
const std::string kHint = "\nUse \"--help\" to get help information";
const std::string kValidatorUsage =
    "FAIL Validator must be run with the following arguments: [--testset testset] "
    "[--group group] [--testOverviewLogFileName fileName]\n";
// When a result file is named, the verdict goes to that file and stderr holds only this text,
// which starts with a line end.
const std::string kSeeFile = "\nSee file to check exit message\n";

// Each role program is built twice; every test runs against both builds.
class Roles : public ::testing::TestWithParam<std::string> {
protected:
    // Joins the build directory, "e2e_", the name and the test parameter. For example,
    // role_checker with "_single" becomes <bin>/e2e_role_checker_single.
    std::string program(const std::string& name) const {
        return std::string(DAZEZIR_E2E_BIN_DIR) + "/e2e_" + name + GetParam();
    }

    // Runs the checker on an input file with the given first token, an output and an answer.
    ChildResult check(const std::string& action, const std::string& output, const std::string& answer,
                      const std::vector<std::string>& extra = {}) {
        // in.txt holds the action as its only line, so the checker's first inf token chooses the
        // branch. Extra arguments, such as a result file and a switch, come after the three files.
        // The program runs in dir, so a file named relative to the working directory lands there.
        std::vector<std::string> args = {dir.write("in.txt", action + "\n"), dir.write("out.txt", output),
                                         dir.write("ans.txt", answer)};
        args.insert(args.end(), extra.begin(), extra.end());
        return runProgram(program("role_checker"), args, "", dir.path());
    }

    // gtest builds a new fixture for each test, so each test gets its own directory. Cases within
    // one test share it and rewrite the same file names.
    TempDir dir;
};

// The help screen after its banner line, for a program with the given name.
std::string helpAfterBanner(const std::string& name, const std::vector<std::string>& features) {
    // The feature rows are passed in, taken from the actual output, so the comparison checks only
    // the frame around them.
    std::string text = "Checker name: \"" + name + "\"\n\nLatest features: \n";
    for (const std::string& feature : features)
        text += "*) " + feature + "\n";
    return text + "\nProgram must be run with the following arguments: \n"
                  "    <input-file> <output-file> <answer-file> [<report-file> [<-appes>]]\n\n";
}

// The feature rows printed on a help screen.
std::vector<std::string> featureRows(const std::string& err) {
    // Keeps each line that starts with "*) ", with those three characters removed. rfind(..., 0)
    // matches only at position 0.
    std::vector<std::string> rows;
    std::istringstream lines(err);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind("*) ", 0) == 0)
            rows.push_back(line.substr(3));
    return rows;
}

TEST_P(Roles, CheckerHelpShowsTheScreenAndTheGuardsVerdictWithoutOpeningFiles) {
    // The file names do not exist, yet the expected stderr holds only the help screen and the
    // guard's message, with exit code 3.
    const ChildResult r =
        runProgram(program("role_checker"), {"--help", "missing-in", "missing-out", "missing-ans"});
    EXPECT_EQ(r.exitCode, 3);
    const std::vector<std::string> rows = featureRows(r.err);
    // The row count is fixed at 84. Only the first row, the last row and two rows in between are
    // compared exactly.
    ASSERT_EQ(rows.size(), 84u);
    EXPECT_EQ(rows[0], "Fixed hypothetical UB in stringToDouble and stringToStrictDouble");
    EXPECT_EQ(rows[10], "Fixed issue #87: readStrictDouble accepts \"-0.00\"");
    EXPECT_EQ(rows[36], "Added expectedButFound quit function, examples: expectedButFound(_wa, 10, 20), "
                        "expectedButFound(_fail, ja, pa, \"[n=%d,m=%d]\", n, m)");
    EXPECT_EQ(rows[83], "Added compatibility with Contester (compile with CONTESTER directive)");
    const size_t bannerEnd = r.err.find('\n');
    ASSERT_NE(bannerEnd, std::string::npos);
    // Only the banner line is searched for the version text. Everything after it is compared
    // exactly.
    EXPECT_NE(r.err.substr(0, bannerEnd).find("0.9.34-SNAPSHOT"), std::string::npos);
    EXPECT_EQ(r.err.substr(bannerEnd + 1),
              helpAfterBanner("untitled checker", rows) + "FAIL Checker must end with quit or quitf call.\n");
}

TEST_P(Roles, HelpShowsTheNameSetBeforeRegistration) {
    const ChildResult r = runProgram(program("role_named_checker"), {"--help"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.err.find("\nChecker name: \"my checker\"\n"), std::string::npos) << r;
}

TEST_P(Roles, InteractorHelpShowsTheCheckerLineAndNoVerdict) {
    const ChildResult r = runProgram(program("role_interactor"), {"--help"});
    EXPECT_EQ(r.exitCode, 3);
    const size_t bannerEnd = r.err.find('\n');
    // The interactor's screen has the same frame, "Checker name" line included, but nothing
    // follows it: there is no guard message.
    EXPECT_EQ(r.err.substr(bannerEnd + 1), helpAfterBanner("untitled checker", featureRows(r.err)));
}

TEST_P(Roles, HelpIsRecognisedOnlyAsTheFirstArgument) {
    // --help in second place is just an ordinary argument, so the result is the usage failure with
    // the hint.
    const ChildResult r = runProgram(program("role_checker"), {"a", "--help"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, kCheckerUsage + kHint + "\n");
}

TEST_P(Roles, CheckerUsageFailures) {
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{}, kCheckerUsage + kHint + "\n"},
        {{"in", "out"}, kCheckerUsage + kHint + "\n"},
        {{"in", "out", "ans", "report", "-xml"}, kCheckerUsage + "\n"},
        {{"in", "out", "ans", "report", "-appes", "more"}, kCheckerUsage + kHint + "\n"},
    };
    // A fifth argument other than "-appes" prints the usage text without the hint, while too few
    // or too many arguments add the hint. No case may create the report file.
    for (const auto& c : cases) {
        const ChildResult r = runProgram(program("role_checker"), c.args, "", dir.path());
        EXPECT_EQ(r.exitCode, 3) << ::testing::PrintToString(c.args);
        EXPECT_EQ(r.err, c.err) << ::testing::PrintToString(c.args);
        EXPECT_FALSE(fileExists(dir.file("report")));
    }
}

TEST_P(Roles, CheckerVerdicts) {
    const struct {
        const char* name;
        std::string action, output, answer;
        int exitCode;
        std::string err;
    } cases[] = {
        {"accepted", "compare", "5\n", "5\n", 0, "ok 5\n"},
        {"wrong answer", "compare", "4\n", "5\n", 1, "wrong answer expected 5, found 4\n"},
        {"extra output", "compare", "5 6\n", "5\n", 2,
         "wrong output format Extra information in the output file\n"},
        {"blanks after the answer", "compare", "5 \n\n\t", "5\n", 0, "ok 5\n"},
        {"empty output", "compare", "", "5\n", 2,
         "wrong output format Unexpected end of file - int32 expected\n"},
        {"bad answer file", "compare", "5\n", "x\n", 3,
         "FAIL Expected integer, but \"x\" found (" + dir.file("ans.txt") + ")\n"},
        {"points", "points", "7\n", "", 7, "points 7 read\n"},
        {"no verdict", "return", "", "", 3, "FAIL Checker must end with quit or quitf call.\n"},
        {"guard disabled", "disable", "", "", 0, ""},
    };
    // Exit codes: 0 for ok, 1 for a wrong answer, 2 for a wrong output format and 3 for FAIL. The
    // points case exits with the points, 7. Standard output stays empty in every case.
    for (const auto& c : cases) {
        const ChildResult r = check(c.action, c.output, c.answer);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name << r;
        EXPECT_EQ(r.err, c.err) << c.name;
        EXPECT_EQ(r.out, "") << c.name;
    }
}

TEST_P(Roles, CheckerWritesPlainAndXmlResultFiles) {
    // A result file as fourth argument takes the message, without the verdict word, and leaves
    // kSeeFile on stderr. The XML switch is accepted in either case.
    const ChildResult plain = check("compare", "4\n", "5\n", {dir.file("report.txt")});
    EXPECT_EQ(plain.exitCode, 1);
    EXPECT_EQ(plain.err, kSeeFile);
    EXPECT_EQ(readFile(dir.file("report.txt")), "expected 5, found 4");
    for (const char* appes : {"-appes", "-APPES"}) {
        const ChildResult xml = check("compare", "5\n", "5\n", {dir.file("report.xml"), appes});
        EXPECT_EQ(xml.exitCode, 0);
        EXPECT_EQ(xml.err, kSeeFile);
        EXPECT_EQ(
            readFile(dir.file("report.xml")),
            "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"accepted\">5</result>\n");
    }
}

TEST_P(Roles, MissingFilesOfACheckerAreReportedByRole) {
    const std::string in = dir.write("in.txt", "compare\n");
    const std::string out = dir.write("out.txt", "5\n");
    const std::string answer = dir.write("ans.txt", "5\n");
    const std::string missing = dir.file("missing.txt");
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string err;
    } cases[] = {
        {{in, missing, answer}, 2, "wrong output format Output file not found: \"" + missing + "\"\n"},
        {{in, out, missing}, 3, "FAIL Answer file not found: \"" + missing + "\"\n"},
        {{missing, out, answer}, 3, "FAIL Unexpected end of file - token expected (" + missing + ")\n"},
    };
    // A missing output gives exit 2, a missing answer exits 3 at once, and a missing input fails
    // only at the first read, as an end of file.
    for (const auto& c : cases) {
        const ChildResult r = runProgram(program("role_checker"), c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.err, c.err);
    }
}

// A FIFO or a directory named as a file is refused at once, with the verdict of a file that cannot be read
// in that role, the same on every filesystem. Run under timeout: a FIFO used to block in its open. (A
// directory as the third argument is the feedback directory of the problem-package convention, tested with
// the judge profiles.)
TEST_P(Roles, NamedFilesThatAreNotRegularFilesAreRefusedByRole) {
    const std::string in = dir.write("in.txt", "compare\n");
    const std::string out = dir.write("out.txt", "5\n");
    const std::string answer = dir.write("ans.txt", "5\n");
    const std::string fifo = dir.file("fifo");
    // Mode 0600 means owner read and write. Nothing ever writes to this FIFO, so an open that
    // waited for a writer would hang until timeout's 10 seconds ran out.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string directory = dir.path();
    for (const std::string& odd : {fifo, directory}) {
        const struct {
            std::vector<std::string> args;
            int exitCode;
            std::string err;
        } cases[] = {
            {{in, odd, answer},
             2,
             "wrong output format Output file is not a regular file: \"" + odd + "\"\n"},
            {{in, out, odd}, 3, "FAIL Answer file is not a regular file: \"" + odd + "\"\n"},
            {{odd, out, answer}, 3, "FAIL Input file is not a regular file: \"" + odd + "\"\n"},
        };
        for (const auto& c : cases) {
            // Leaves out the directory-as-answer case, so the FIFO runs three cases and the
            // directory two.
            if (odd == directory && c.args[2] == odd)
                continue;
            std::vector<std::string> args = {"10", program("role_checker")};
            args.insert(args.end(), c.args.begin(), c.args.end());
            // timeout passes on its child's exit code, so the expected codes are unchanged.
            // Running out of time would give a different code and fail the check.
            const ChildResult r = runProgram("/usr/bin/timeout", args);
            EXPECT_EQ(r.exitCode, c.exitCode) << r;
            EXPECT_EQ(r.err, c.err);
        }
    }
}

// A contestant that exits, closes its input or dies in the middle of a line never takes the interactor with
// it: writes to it fail quietly, the next read finds the end of its output, and the result file and the
// test-output file are written whole.
TEST_P(Roles, InteractorOutlivesAContestantThatGoesAway) {
    const std::string in = dir.write("in.txt", "1\n");
    const struct {
        const char* name;
        const char* script;
        std::string testOutput;
    } cases[] = {
        {"exits at once", "exit 0", ""},
        {"closes its input", "read n; exec 0<&-; echo 7; echo 8; sleep 1", "7\n8\n"},
        {"dies mid-line", "read n; echo 7; read m; printf 12; kill -KILL $$", "7\n12\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The interactor gets the input, the test output, the input again as the answer, a result
        // file and -appes. The contestant is /bin/sh running the script.
        const auto r = runInteraction(program("echo_interactor"),
                                      {in, dir.file("tout.txt"), in, dir.file("result.xml"), "-appes"},
                                      "/bin/sh", {"-c", c.script});
        // Signal 0 means the interactor was not killed, as a write to a closed pipe would do by
        // default. Exit 2 matches the presentation-error outcome in the file.
        EXPECT_EQ(r.first.signal, 0) << r.first;
        EXPECT_EQ(r.first.exitCode, 2) << r.first;
        EXPECT_EQ(r.first.err, kSeeFile);
        EXPECT_EQ(readFile(dir.file("result.xml")),
                  "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"presentation-error\">"
                  "Unexpected end of file - int32 expected</result>\n");
        // In the third case, "12" with no line end after it is still read as a whole integer
        // before the end of the output.
        EXPECT_EQ(readFile(dir.file("tout.txt")), c.testOutput);
    }
}

TEST_P(Roles, StartTestSendsStandardOutputToTheNumberedFile) {
    // The check helper runs in dir, so startTest(5) creates the file "5" there, and the real
    // standard output stays empty.
    const ChildResult r = check("start", "", "");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "ok started\n");
    EXPECT_EQ(readFile(dir.file("5")), "to the file\n");
}

TEST_P(Roles, FilesNamedInCode) {
    const std::string in = dir.write("in.txt", "");
    const std::string out = dir.write("out.txt", "3\n");
    const std::string answer = dir.write("ans.txt", "3\n");
    const ChildResult accepted = runProgram(program("role_files_checker"), {in, out, answer});
    EXPECT_EQ(accepted.exitCode, 0);
    EXPECT_EQ(accepted.err, "ok 3\n");
    // With two arguments the program registers 2 names, which is too few for a checker. It prints
    // the usage text without the hint.
    const ChildResult tooFew = runProgram(program("role_files_checker"), {in, out});
    EXPECT_EQ(tooFew.exitCode, 3);
    EXPECT_EQ(tooFew.err, kCheckerUsage + "\n");
}

TEST_P(Roles, InteractorReadsTheContestantFromStandardInput) {
    const std::string in = dir.write("in.txt", "5\n");
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string contestant;
        int exitCode;
        std::string err;
        std::string testOutput;
    } cases[] = {
        {"without answer", {in, dir.file("tout.txt")}, "5\n", 0, "ok 5\n", "5\nno answer\n"},
        {"with answer", {in, dir.file("tout.txt"), in}, "5\n", 0, "ok 5\n", "5\n"},
        {"extra output is not checked", {in, dir.file("tout.txt")}, "5 6 7\n", 0, "ok 5\n", "5\nno answer\n"},
        {"wrong answer",
         {in, dir.file("tout.txt")},
         "4\n",
         1,
         "wrong answer expected 5, found 4\n",
         "5\nno answer\n"},
        {"contestant ends early",
         {in, dir.file("tout.txt")},
         "",
         2,
         "wrong output format Unexpected end of file - int32 expected\n",
         "5\nno answer\n"},
    };
    for (const auto& c : cases) {
        // The contestant's text is fed in as standard input. Without a third argument the answer
        // stream keeps its unopened name, so "no answer" appears in the test output. Tokens after
        // the first are never read.
        const ChildResult r = runProgram(program("role_interactor"), c.args, c.contestant);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
        EXPECT_EQ(readFile(dir.file("tout.txt")), c.testOutput) << c.name;
    }
}

TEST_P(Roles, InteractorUsageFailures) {
    const std::string in = dir.write("in.txt", "5\n");
    const ChildResult tooFew = runProgram(program("role_interactor"), {in});
    EXPECT_EQ(tooFew.exitCode, 3);
    EXPECT_EQ(tooFew.err, kInteractorUsage + kHint + "\n");
    const ChildResult badSwitch =
        runProgram(program("role_interactor"), {in, dir.file("t"), in, dir.file("r"), "-x"});
    EXPECT_EQ(badSwitch.err, kInteractorUsage + "\n");
    const ChildResult unwritable = runProgram(program("role_interactor"), {in, "/nonexistent-dir/tout.txt"});
    EXPECT_EQ(unwritable.exitCode, 3);
    EXPECT_EQ(unwritable.err, "FAIL Can not write to the test-output-file '/nonexistent-dir/tout.txt'\n");
}

TEST_P(Roles, ValidatorAcceptsAndRejectsWithTheLine) {
    const struct {
        const char* name;
        std::string input;
        int exitCode;
        std::string err;
    } cases[] = {
        {"valid", "3\n1 10 5\n", 0, ""},
        {"carriage return before the line feed", "3\r\n1 10 5\n", 3, "FAIL Expected EOLN (stdin, line 1)\n"},
        {"out of range", "3\n1 11 5\n", 3,
         "FAIL Integer element a[2] equals to 11, violates the range [1, 10] (stdin, line 2)\n"},
        {"two spaces", "3\n1  10 5\n", 3, "FAIL Unexpected white-space - token expected (stdin, line 2)\n"},
        {"missing last line end", "3\n1 10 5", 3, "FAIL Expected EOLN (stdin, line 2)\n"},
        {"trailing data", "3\n1 10 5\nx", 3, "FAIL Expected EOF (stdin, line 3)\n"},
    };
    for (const auto& c : cases) {
        const ChildResult r = runProgram(program("role_validator"), {}, c.input);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
    }
}

TEST_P(Roles, ValidatorOptions) {
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string out, err;
    } cases[] = {
        {{}, 0, "testset=tests group=\n", ""},
        {{"--testset", "t1", "--group", "g1"}, 0, "testset=t1 group=g1\n", ""},
        {{"--group", ""}, 0, "testset=tests group=\n", ""},
        {{"--testset", "--group", "g"}, 0, "testset=--group group=g\n", ""},
        {{"--testset"}, 3, "", kValidatorUsage},
        {{"--testset", ""}, 3, "", kValidatorUsage},
        {{"--group"}, 3, "", kValidatorUsage},
        {{"--testOverviewLogFileName"}, 3, "", kValidatorUsage},
    };
    for (const auto& c : cases) {
        // The default testset is "tests" and the default group is empty. A value may itself start
        // with "--". A missing or empty testset value fails, while an empty group is accepted.
        const ChildResult r = runProgram(program("role_validator"), c.args, "3\n1 10 5\n");
        EXPECT_EQ(r.exitCode, c.exitCode) << ::testing::PrintToString(c.args);
        EXPECT_EQ(r.out, c.out) << ::testing::PrintToString(c.args);
        EXPECT_EQ(r.err, c.err) << ::testing::PrintToString(c.args);
    }
}

TEST_P(Roles, ValidatorWithoutReadEofFailsAtExit) {
    // Returning before readEof leads to the guard's failure at exit.
    const ChildResult r = runProgram(program("role_validator"), {"--no-eof"}, "3\n1 10 5\n");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, "FAIL Validator must end with readEof call.\n");
}

TEST_P(Roles, ValidatorWritesTheOverviewLogAlsoWhenItRejects) {
    const std::string log = dir.file("log.txt");
    const ChildResult accepted =
        runProgram(program("role_validator"), {"--testOverviewLogFileName", log}, "3\n1 10 5\n");
    EXPECT_EQ(accepted.exitCode, 0);
    // The log records, for each named range, whether its minimum and maximum were reached, and
    // which features were hit. n = 3 lies inside [1, 5], so n has no hits.
    EXPECT_EQ(readFile(log),
              "\"a\": min-value-hit max-value-hit\n\"n\":\nfeature \"ten\": hit\nfeature \"unused\":\n");

    const ChildResult rejected =
        runProgram(program("role_validator"), {"--testOverviewLogFileName", log}, "3\n1 11 5\n");
    EXPECT_EQ(rejected.exitCode, 3);
    // The rejected input stops at 11, which fails the range check: 1 still counts as a minimum
    // hit, but there is no maximum hit and "ten" is not hit.
    EXPECT_EQ(readFile(log), "\"a\": min-value-hit\n\"n\":\nfeature \"ten\":\nfeature \"unused\":\n");

    const ChildResult unwritable = runProgram(
        program("role_validator"), {"--testOverviewLogFileName", "/nonexistent-dir/log.txt"}, "3\n1 10 5\n");
    EXPECT_EQ(unwritable.exitCode, 3);
    EXPECT_EQ(
        unwritable.err,
        "FAIL Validator::writeTestOverviewLog: can't test overview log to (/nonexistent-dir/log.txt)\n");
}

INSTANTIATE_TEST_SUITE_P(Builds, Roles, ::testing::Values("", "_single"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // The empty suffix is the modular build and "_single" the other.
                             // These names become part of each test's name.
                             return info.param.empty() ? std::string("Modular") : std::string("Single");
                         });

} // namespace
