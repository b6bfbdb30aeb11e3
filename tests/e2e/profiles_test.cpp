// The judge profiles: checkers, validators and interactors built once per profile from the single file and
// started exactly as each judge starts them, with real files, pipes and FIFOs. Exit codes, standard output
// and error and the feedback files are compared byte for byte, and no file a program was given to read may
// change.
#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/temp_files.h"

#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

// How a judge starts the program; kPackageOnNative is a native build started the problem-package way.
enum Judge { kNative, kPackage, kPackageOnNative, kCms, kEjudge, kCodes };

// These are the judges every checker and interactor test runs under; judgeName and build index
// their arrays by the enum's value.
const Judge kAllJudges[] = {kNative, kPackage, kPackageOnNative, kCms, kEjudge, kCodes};

const char* judgeName(Judge judge) {
    // Indexed by Judge, so the entries must stay in the enum's order.
    static const char* const names[] = {"native", "package", "package on a native build",
                                        "cms",    "ejudge",  "exit-code macros"};
    return names[judge];
}

// The build of a test program that a judge runs: NAME_PROFILE in the test binary directory.
std::string build(const std::string& name, Judge judge) {
    // Indexed by Judge: kPackageOnNative maps to the native build, so that case runs the native
    // binary with the package-style arguments and standard input.
    static const char* const profiles[] = {"native", "package", "native", "cms", "ejudge", "codes"};
    return std::string(DAZEZIR_E2E_BIN_DIR) + "/" + name + "_" + profiles[judge];
}

bool packageWay(Judge judge) {
    return judge == kPackage || judge == kPackageOnNative;
}

// A fresh, empty feedback directory, named with the path separator at its end as the package judges pass it.
std::string freshFeedbackDir(const TempDir& dir, const std::string& name) {
    // Removing first clears what a previous run left, such as score.txt, which expectFeedback
    // requires to be absent for verdicts without a score.
    std::filesystem::remove_all(dir.file(name));
    std::filesystem::create_directory(dir.file(name));
    return dir.file(name) + "/";
}

// The files of one test, written in a temporary directory, and their contents to check them against later.
struct TestFiles {
    TestFiles(const std::string& input, const std::string& output, const std::string& answer)
        : in(dir.write("in.txt", input)), out(dir.write("out.txt", output)),
          ans(dir.write("ans.txt", answer)), contents({input, output, answer}) {}

    // Fails the test when a file the program was given to read has changed.
    void expectUnchanged(const std::string& context) const {
        EXPECT_EQ(readFile(in), contents[0]) << context << ": the input file changed";
        EXPECT_EQ(readFile(out), contents[1]) << context << ": the output file changed";
        EXPECT_EQ(readFile(ans), contents[2]) << context << ": the answer file changed";
    }

    // Declared before in, out and ans so it is constructed first: the constructor's initializers
    // call dir.write, and members are initialized in declaration order, not in the order the list
    // names them.
    TempDir dir;
    std::string in, out, ans;
    // Holds the input, output and answer text in that order, matching the indices expectUnchanged
    // reads.
    std::vector<std::string> contents;
};

// What the package profile leaves in the feedback directory: judgemessage.txt holds the verdict line, and
// score.txt the score of a points or partial verdict (absent otherwise).
void expectFeedback(const std::string& feedback, const std::string& verdictLine, const std::string& score,
                    const std::string& context) {
    EXPECT_EQ(readFile(feedback + "judgemessage.txt"), verdictLine) << context;
    // An empty score stands for verdicts with no score, whose run must not create score.txt.
    if (score.empty())
        EXPECT_FALSE(fileExists(feedback + "score.txt")) << context;
    else
        EXPECT_EQ(readFile(feedback + "score.txt"), score + "\n") << context;
}

// Runs a checker as the judge does; ejudge appends arguments of its own, which must be ignored.
ChildResult runChecker(const std::string& name, Judge judge, const TestFiles& files,
                       const std::string& feedback, const std::vector<std::string>& extra = {}) {
    // Each judge gets its own argument layout. Package takes input, answer and feedback directory,
    // with the contestant's output on standard input. CMS takes input, answer and output. Native,
    // ejudge and the exit-code build take input, output and answer.
    std::vector<std::string> args;
    if (packageWay(judge))
        args = {files.in, files.ans, feedback};
    else if (judge == kCms)
        args = {files.in, files.ans, files.out};
    else
        args = {files.in, files.out, files.ans};
    // ejudge's own report path and flag are added only when the caller gives no extra arguments,
    // so the options test sees just its own words after the three files. The report file must
    // never be created.
    if (judge == kEjudge && extra.empty())
        args.insert(args.end(), {files.dir.file("report.txt"), "-appes"});
    args.insert(args.end(), extra.begin(), extra.end());
    const std::string program = build(name, judge);
    return packageWay(judge) ? runProgramOnFile(program, args, files.out) : runProgram(program, args);
}

struct CheckerCase {
    const char* name;
    std::string action, output, answer;
    std::string verdictLine; // standard error in every profile but CMS, and the package's judgemessage.txt
    std::string score;       // the score of a points or partial verdict, empty for the others
    // These are the expected exit codes under native, package (which also covers
    // kPackageOnNative), ejudge and the exit-code build; for example, wrong answer expects 1, 43,
    // 5 and 11.
    int native, package, ejudge, codes;
    std::string cmsOut; // empty: a failure, exit code 3 and the verdict line on standard error
    std::string cmsErr; // empty: the verdict line
};

TEST(Profiles, CheckerUnderEveryJudge) {
    // Cases whose verdictLine is empty complete this prefix with the answer file's path, which
    // differs on every run.
    const std::string failAnswer = "FAIL Expected integer, but \"x\" found (";
    const std::vector<CheckerCase> cases = {
        {"accepted", "compare", "5\n", "5\n", "ok 5\n", "", 0, 42, 0, 10, "1.0\n", ""},
        {"wrong answer", "compare", "4\n", "5\n", "wrong answer expected 5, found 4\n", "", 1, 43, 5, 11,
         "0.0\n", ""},
        {"presentation error", "compare", "five\n", "5\n",
         "wrong output format Expected integer, but \"five\" found\n", "", 2, 43, 4, 14, "0.0\n", ""},
        {"extra output", "compare", "5 6\n", "5\n",
         "wrong output format Extra information in the output file\n", "", 2, 43, 4, 14, "0.0\n", ""},
        {"unexpected end of the output", "compare", "", "5\n",
         "wrong output format Unexpected end of file - int32 expected\n", "", 2, 43, 4, 9, "0.0\n", ""},
        {"points", "points", "1\n", "", "points 0.250 quarters\n", "0.250", 7, 42, 7, 15, "0.250\n", ""},
        {"partial", "partial", "50\n", "", "partially correct (50) graded\n", "50", 50, 42, 7, 100, "0.5\n",
         ""},
        {"partial, small grade", "partial", "5\n", "", "partially correct (5) graded\n", "5", 5, 42, 7, 55,
         "0.05\n", ""},
        {"partial beyond 100", "partial", "130\n", "", "partially correct (130) graded\n", "130", 130, 42, 7,
         180, "1.0\n", ""},
        {"failure: bad answer file", "compare", "5\n", "x\n", "", "", 3, 3, 6, 13, "", ""},
        {"failure: the checker's own", "bug", "5\n", "", "FAIL broken\n", "", 3, 3, 6, 13, "", ""},
        {"accepted without a message", "silent", "0\n", "", "ok \n", "", 0, 42, 0, 10, "1.0\n",
         "translate:success\n"},
        {"rejected without a message", "silent", "-1\n", "", "wrong answer \n", "", 1, 43, 5, 11, "0.0\n",
         "translate:wrong\n"},
        {"partial without a message", "silent", "30\n", "", "partially correct (30) \n", "30", 30, 42, 7, 80,
         "0.3\n", "translate:partial\n"},
    };
    for (const CheckerCase& c : cases) {
        const TestFiles files(c.action + "\n", c.output, c.answer);
        // For example, the bad answer file case expects this prefix, then the path of ans.txt,
        // then a closing parenthesis and a newline.
        const std::string verdictLine =
            c.verdictLine.empty() ? failAnswer + files.ans + ")\n" : c.verdictLine;
        for (Judge judge : kAllJudges) {
            const std::string context = std::string(c.name) + " under " + judgeName(judge);
            // Each judge gets a fresh directory, so feedback written under one judge cannot
            // satisfy the checks of the next.
            const std::string feedback = freshFeedbackDir(files.dir, "feedback");
            const ChildResult r = runChecker("profile_checker", judge, files, feedback);
            // The defaults follow the native convention: the case's native exit code, nothing on
            // standard output and the verdict line on standard error. Each branch below changes
            // only what its judge does differently.
            int exitCode = c.native;
            std::string out;
            std::string err = verdictLine;
            if (packageWay(judge)) {
                exitCode = c.package;
                // Both package ways also write the verdict line, and the score if there is one,
                // into the feedback directory.
                expectFeedback(feedback, verdictLine, c.score, context);
            } else if (judge == kCms) {
                // CMS exits 0 whenever it reports a score on standard output and 3 on a failure.
                // For an empty message it prints a translate line such as "translate:success"
                // instead of the verdict.
                exitCode = c.cmsOut.empty() ? 3 : 0;
                out = c.cmsOut;
                err = c.cmsErr.empty() ? verdictLine : c.cmsErr;
            } else if (judge == kEjudge) {
                exitCode = c.ejudge;
                // ejudge prints only the score of points or partial verdicts, such as "0.250" or
                // "50", followed by a newline.
                out = c.score.empty() ? "" : c.score + "\n";
                EXPECT_FALSE(fileExists(files.dir.file("report.txt"))) << context;
            } else if (judge == kCodes) {
                // The exit-code build maps a partial grade g to 50 + g in these cases: grade 50
                // gives 100 and grade 130 gives 180.
                exitCode = c.codes;
            }
            EXPECT_EQ(r.exitCode, exitCode) << context << r;
            EXPECT_EQ(r.out, out) << context;
            EXPECT_EQ(r.err, err) << context;
            // The files are checked after every judge, since each run reads the same three files.
            files.expectUnchanged(context);
        }
    }
}

// Too few arguments, or a feedback path that is not a directory, must produce the usage or
// directory message with each profile's failure exit code: 3 everywhere except 6 under ejudge.
TEST(Profiles, CheckerUsageFailuresFollowTheProfile) {
    const TestFiles files("compare\n", "5\n", "5\n");
    const std::string usage = "FAIL Program must be run with the following arguments: ";
    const struct {
        Judge judge;
        std::vector<std::string> args;
        int exitCode;
        std::string err;
    } cases[] = {
        {kPackage,
         {files.in, files.ans},
         3,
         usage + "<input-file> <answer-file> <feedback-dir> [<argument>...] < <output>\n"},
        {kPackage,
         {files.in, files.ans, files.dir.file("missing")},
         3,
         "FAIL The feedback directory '" + files.dir.file("missing") + "' is not a directory\n"},
        {kCms,
         {files.in, files.ans},
         3,
         usage + "<input-file> <correct-output> <contestant-output> [<argument>...]\n"},
        {kEjudge,
         {files.in, files.out},
         6,
         usage + "<input-file> <output-file> <answer-file> [<ignored>...]\n"},
    };
    for (const auto& c : cases) {
        const ChildResult r = runProgram(build("profile_checker", c.judge), c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << judgeName(c.judge) << r;
        EXPECT_EQ(r.out, "") << judgeName(c.judge);
        EXPECT_EQ(r.err, c.err) << judgeName(c.judge);
    }
    files.expectUnchanged("usage failures");
}

// The extra words are read as options. "first" is positional 1; "n=7" comes after "--n 5" and
// wins; "--mode fast" sets mode; and the bare "-flag" reads as true, giving flag=1.
TEST(Profiles, CheckerReadsItsExtraArgumentsAsOptions) {
    const TestFiles files("options\n", "1\n", "");
    const std::vector<std::string> extra = {"first", "--n", "5", "n=7", "--mode", "fast", "-flag"};
    const std::string verdictLine = "ok first=first n=7 mode=fast flag=1\n";
    for (Judge judge : {kPackage, kPackageOnNative, kCms, kEjudge}) {
        const std::string feedback = freshFeedbackDir(files.dir, "feedback");
        const ChildResult r = runChecker("profile_checker", judge, files, feedback, extra);
        // Accepting exits 42 under the package ways and 0 otherwise; CMS also prints the full
        // score 1.0.
        EXPECT_EQ(r.exitCode, packageWay(judge) ? 42 : 0) << judgeName(judge) << r;
        EXPECT_EQ(r.err, verdictLine) << judgeName(judge);
        EXPECT_EQ(r.out, judge == kCms ? "1.0\n" : "") << judgeName(judge);
    }
}

// Failing to write the verdict must itself be a failure with exit code 3 and a message naming the
// feedback file instead of the verdict.
TEST(Profiles, FeedbackThatCannotBeWrittenIsAFailure) {
    const TestFiles files("compare\n", "5\n", "5\n");
    const std::string feedback = freshFeedbackDir(files.dir, "feedback");
    // A directory where the file should be: judgemessage.txt cannot be opened for writing.
    std::filesystem::create_directory(feedback + "judgemessage.txt");
    const ChildResult r = runChecker("profile_checker", kPackage, files, feedback);
    EXPECT_EQ(r.exitCode, 3) << r;
    EXPECT_EQ(r.err, "FAIL Can not write to the feedback file '" + feedback + "judgemessage.txt'\n");
    files.expectUnchanged("unwritable feedback");
}

TEST(Profiles, FeedbackDirectoryWithoutItsPathSeparator) {
    const TestFiles files("compare\n", "4\n", "5\n");
    const std::string feedback = freshFeedbackDir(files.dir, "feedback");
    // The same directory, passed without its trailing separator, must still receive
    // judgemessage.txt; the check reads it through the separator-ended path.
    const std::string withoutSeparator = feedback.substr(0, feedback.size() - 1);
    const ChildResult r = runProgramOnFile(build("profile_checker", kPackage),
                                           {files.in, files.ans, withoutSeparator}, files.out);
    EXPECT_EQ(r.exitCode, 43) << r;
    expectFeedback(feedback, "wrong answer expected 5, found 4\n", "", "without a separator");
}

// Validators map valid input to 0 (42 under package) and invalid input to 3, 43, 6 or 13. An
// internal failure, such as a bad call or a missing readEof, stays 3 under package instead of 43.
TEST(Profiles, ValidatorUnderEveryJudge) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        std::string err;
        // These are the expected exit codes per judge. In the cases, a space before the second
        // line's end fails the EOLN check, max_n=2 rejects n=3, and max_n=7 admits n up to 7
        // whether it is given dashed or among the unrelated --testset and --group options.
        int native, package, ejudge, codes;
    } cases[] = {
        {"valid", {}, "3\n1 2 10\n", "", 0, 42, 0, 0},
        {"out of range",
         {},
         "7\n1 1 1 1 1 1 1\n",
         "FAIL Integer parameter [name=n] equals to 7, violates the range [1, 5] (stdin, line 1)\n",
         3,
         43,
         6,
         13},
        {"bad format", {}, "3\n1 2 10 \n", "FAIL Expected EOLN (stdin, line 2)\n", 3, 43, 6, 13},
        {"package-style argument",
         {"max_n=2"},
         "3\n1 2 10\n",
         "FAIL Integer parameter [name=n] equals to 3, violates the range [1, 2] (stdin, line 1)\n",
         3,
         43,
         6,
         13},
        {"dashed option", {"--max_n", "7"}, "7\n1 1 1 1 1 1 1\n", "", 0, 42, 0, 0},
        {"own options with free-form ones",
         {"--testset", "t1", "max_n=7", "--group", "g"},
         "6\n1 1 1 1 1 1\n",
         "",
         0,
         42,
         0,
         0},
        {"failure: a bad call",
         {"bug"},
         "3\n1 2 10\n",
         "FAIL readInts: size should be non-negative.\n",
         3,
         3,
         6,
         13},
        {"failure: no readEof",
         {"no-eof"},
         "3\n1 2 10\n",
         "FAIL Validator must end with readEof call.\n",
         3,
         3,
         6,
         13},
    };
    // CMS has no validators: a validator built for it speaks the native convention.
    for (const auto& c : cases) {
        // kPackageOnNative is left out, and kCms falls through to the native exit codes in the
        // selection below.
        for (Judge judge : {kNative, kPackage, kCms, kEjudge, kCodes}) {
            const std::string context = std::string(c.name) + " under " + judgeName(judge);
            const ChildResult r = runProgram(build("profile_validator", judge), c.args, c.input);
            const int exitCode = judge == kPackage  ? c.package
                                 : judge == kEjudge ? c.ejudge
                                 : judge == kCodes  ? c.codes
                                                    : c.native;
            EXPECT_EQ(r.exitCode, exitCode) << context << r;
            EXPECT_EQ(r.out, "") << context;
            EXPECT_EQ(r.err, c.err) << context;
        }
    }
}

// A contestant written as a shell command on its standard input and output.
struct Contestant {
    // The script runs through /bin/sh -c, so its read and echo talk to the interactor over
    // standard input and output.
    const char* name;
    std::string script;
};

const Contestant kDoubler = {"a contestant that answers", "read n; echo $((2 * n))"};
const Contestant kEcho = {"a contestant that answers wrong", "read n; echo $n"};
// This contestant reads n and exits without answering, so the interactor meets the end of its
// input.
const Contestant kQuitter = {"a contestant that quits early", "read n"};

// Runs a CMS manager and a contestant that opens the FIFOs as CMS's stub does: first the one from the
// manager, then the one to the manager. The test input is the manager's standard input.
std::pair<ChildResult, int> runCmsInteraction(const std::string& manager, const std::string& inputPath,
                                              const Contestant& contestant, const TempDir& dir) {
    // Any FIFO left at these paths is removed first, since mkfifo fails on an existing path.
    const std::string fromUser = dir.file("from_user");
    const std::string toUser = dir.file("to_user");
    unlink(fromUser.c_str());
    unlink(toUser.c_str());
    if (mkfifo(fromUser.c_str(), 0600) != 0 || mkfifo(toUser.c_str(), 0600) != 0)
        ADD_FAILURE() << "cannot make the FIFOs";
    // The script reopens standard input from $1 (to_user) before standard output on $2
    // (from_user). Opening a FIFO blocks until its other end is opened, so this order must be the
    // one CMS's stub uses.
    const std::string script = "exec <\"$1\" >\"$2\"; " + contestant.script;
    // Flushing before the fork keeps buffered output from being written twice, once by each
    // process.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(30); // a manager that never opens its FIFOs must not hang the test
        // The child's inherited descriptors point at /dev/null, so nothing the shell prints
        // reaches the test's own output; its real traffic comes from the redirections in the
        // script.
        const int quiet = open("/dev/null", O_RDWR);
        dup2(quiet, 0);
        dup2(quiet, 1);
        dup2(quiet, 2);
        // "sh" fills $0, so to_user becomes $1 and from_user becomes $2.
        execl("/bin/sh", "sh", "-c", script.c_str(), "sh", toUser.c_str(), fromUser.c_str(), (char*)nullptr);
        // _exit leaves without running the parent's exit handlers if exec fails.
        _exit(127);
    }
    // The manager gets from_user as its first argument and to_user as its second, while the
    // contestant's opens wait for it to open the other ends.
    const ChildResult result = runProgramOnFile(manager, {fromUser, toUser}, inputPath);
    int status = 0;
    waitpid(pid, &status, 0);
    // Returns the contestant's exit status, or -1 when a signal such as the alarm ended it.
    return {result, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// The answer file holds 42 and every passing input is 21, so 2n from the input and the answer
// agree; the answers 500 and 1030 exercise the quarter and grade-30 paths.
TEST(Profiles, InteractorUnderEveryJudgeWithARealContestant) {
    const Contestant quarter = {"a contestant that earns a quarter", "read n; echo 500"};
    const Contestant graded = {"a contestant that earns grade 30", "read n; echo 1030"};
    const struct {
        const Contestant& contestant;
        std::string input;
        std::string verdictLine; // empty: the failure of reading the input
        std::string score;
        int native, package, ejudge, codes;
        std::string cmsOut; // empty: a failure, exit code 3
        // This is the shell's expected exit code. In the last case its only read fails at the end
        // of input, and because that read is the script's last command, sh exits 1.
        int contestantExit;
    } cases[] = {
        {kDoubler, "21\n", "ok doubled 21\n", "", 0, 42, 0, 10, "1.0\n", 0},
        {kEcho, "21\n", "wrong answer expected 42, found 21\n", "", 1, 43, 5, 11, "0.0\n", 0},
        {kQuitter, "21\n", "wrong output format Unexpected end of file - int32 expected\n", "", 2, 43, 4, 9,
         "0.0\n", 0},
        {quarter, "21\n", "points 0.250 a quarter\n", "0.250", 7, 42, 7, 15, "0.250\n", 0},
        {graded, "21\n", "partially correct (30) graded\n", "30", 30, 42, 7, 80, "0.3\n", 0},
        // The interactor fails before it writes anything: the contestant meets the end of its input.
        {kQuitter, "x\n", "", "", 3, 3, 6, 13, "", 1},
    };
    for (const auto& c : cases) {
        for (Judge judge : kAllJudges) {
            const std::string context =
                std::string(c.contestant.name) + " on " + c.input + " under " + judgeName(judge);
            const TestFiles files(c.input, "", "42\n");
            const std::string feedback = freshFeedbackDir(files.dir, "feedback");
            const std::string program = build("profile_interactor", judge);
            const std::string testOutput = files.dir.file("tout.txt");
            // When the interactor fails to read n, the message names where it read from: the input
            // file's path, or "stdin" under CMS, whose manager gets the input on standard input.
            const std::string verdictLine =
                !c.verdictLine.empty() ? c.verdictLine
                                       : "FAIL Expected integer, but \"x\" found (" +
                                             (judge == kCms ? std::string("stdin") : files.in) + ")\n";
            // "asked 21" is written only after n is read, so a failing run leaves the test output
            // empty.
            const std::string testOutputText = c.verdictLine.empty() ? "" : "asked 21\n";
            ChildResult r;
            int contestantExit = -1;
            if (judge == kCms) {
                std::tie(r, contestantExit) = runCmsInteraction(program, files.in, c.contestant, files.dir);
            } else {
                // Native, ejudge and the exit-code build take input, test output and answer. The
                // package ways replace these with input, answer and feedback directory, and ejudge
                // adds a report path that must not be created.
                std::vector<std::string> args = {files.in, testOutput, files.ans};
                if (packageWay(judge))
                    args = {files.in, files.ans, feedback};
                if (judge == kEjudge)
                    args.push_back(files.dir.file("report.txt"));
                // runInteraction pairs the interactor with the shell contestant and returns both
                // results.
                const auto both = runInteraction(program, args, "/bin/sh", {"-c", c.contestant.script});
                r = both.first;
                contestantExit = both.second.exitCode;
            }
            EXPECT_EQ(contestantExit, c.contestantExit) << context;
            EXPECT_EQ(r.err, verdictLine) << context;
            if (packageWay(judge)) {
                EXPECT_EQ(r.exitCode, c.package) << context << r;
                expectFeedback(feedback, verdictLine, c.score, context);
                // Under the package ways the test output lands in testoutput.txt in the feedback
                // directory, never at the path the other judges get.
                EXPECT_EQ(readFile(feedback + "testoutput.txt"), testOutputText) << context;
                EXPECT_FALSE(fileExists(testOutput)) << context;
            } else if (judge == kCms) {
                EXPECT_EQ(r.exitCode, c.cmsOut.empty() ? 3 : 0) << context << r;
                EXPECT_EQ(r.out, c.cmsOut) << context;
                EXPECT_FALSE(fileExists(testOutput)) << context;
            } else {
                EXPECT_EQ(r.exitCode, judge == kEjudge  ? c.ejudge
                                      : judge == kCodes ? c.codes
                                                        : c.native)
                    << context << r;
                EXPECT_EQ(readFile(testOutput), testOutputText) << context;
                EXPECT_FALSE(fileExists(files.dir.file("report.txt"))) << context;
            }
            files.expectUnchanged(context);
        }
    }
}

// Given one path instead of two FIFOs, the CMS manager must stop with the usage failure and exit
// code 3.
TEST(Profiles, CmsManagerWithoutItsFifosFails) {
    const TestFiles files("21\n", "", "");
    const ChildResult r =
        runProgramOnFile(build("profile_interactor", kCms), {files.dir.file("from_user")}, files.in);
    EXPECT_EQ(r.exitCode, 3) << r;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "FAIL Program must be run with the following arguments: <fifo-from-user> <fifo-to-user> "
                     "[<argument>...] < <input-file>\n");
}

// examples/checker.cpp, unchanged, built three ways: native, problem package and CMS.
TEST(Profiles, ExampleCheckerBuiltForThreeJudges) {
    // The native example checker lives with the examples; its package and CMS builds are among the
    // test programs.
    const std::string examples = DAZEZIR_EXAMPLES_BIN_DIR;
    const std::string tests = DAZEZIR_E2E_BIN_DIR;
    const struct {
        const char* name;
        std::string output;
        std::string verdictLine;
        int native, package;
        std::string score, cmsOut;
    } cases[] = {
        {"right", "9 2\n", "ok the largest value 9 is held by 2 records\n", 0, 42, "", "1.0\n"},
        {"half right", "9 1\n", "points 0.50 the largest value is right, but the count is 1 instead of 2\n",
         7, 42, "0.50", "0.50\n"},
        {"wrong", "8 2\n", "wrong answer expected the largest value 9, found 8\n", 1, 43, "", "0.0\n"},
    };
    for (const auto& c : cases) {
        // The answer is the value 9 held by 2 records. The output "9 1" gets the largest value
        // right but the count wrong, which is worth 0.50; the package writes that as the score and
        // CMS prints it.
        const TestFiles files("2 5\n9 1\n9 2\n", c.output, "9 2\n");
        const ChildResult native =
            runProgram(examples + "/example_checker", {files.in, files.out, files.ans});
        EXPECT_EQ(native.exitCode, c.native) << c.name << native;
        EXPECT_EQ(native.err, c.verdictLine) << c.name;

        const std::string feedback = freshFeedbackDir(files.dir, "feedback");
        const ChildResult package =
            runProgramOnFile(tests + "/example_checker_package", {files.in, files.ans, feedback}, files.out);
        EXPECT_EQ(package.exitCode, c.package) << c.name << package;
        EXPECT_EQ(package.err, c.verdictLine) << c.name;
        expectFeedback(feedback, c.verdictLine, c.score, c.name);

        const ChildResult cms = runProgram(tests + "/example_checker_cms", {files.in, files.ans, files.out});
        // CMS exits 0 in all three cases, since none is a failure, and reports the score on
        // standard output.
        EXPECT_EQ(cms.exitCode, 0) << c.name << cms;
        EXPECT_EQ(cms.out, c.cmsOut) << c.name;
        EXPECT_EQ(cms.err, c.verdictLine) << c.name;
        files.expectUnchanged(c.name);
    }
}

// examples/validator_args.cpp: its limits from package-style words or dashed options.
TEST(Profiles, ExampleValidatorTakesItsLimitsFromArguments) {
    // The input has n = 3 and values up to 3. max_n=2, given as a word or as a dashed option,
    // rejects n; a later max_n=5 overrides max_n=2; and max_v=2 rejects the third value.
    const std::string range =
        "FAIL Integer parameter [name=n] equals to 3, violates the range [1, 2] (stdin, line 1)\n";
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string err;
    } cases[] = {
        {{}, 0, ""},
        {{"max_n=2"}, 3, range},
        {{"--max_n", "2"}, 3, range},
        {{"--max_n=2"}, 3, range},
        {{"max_n=2", "max_n=5"}, 0, ""},
        {{"max_v=2"},
         3,
         "FAIL Integer element a[3] equals to 3, violates the range [1, 2] (stdin, line 2)\n"},
    };
    for (const auto& c : cases) {
        const ChildResult r = runProgram(std::string(DAZEZIR_EXAMPLES_BIN_DIR) + "/example_validator_args",
                                         c.args, "3\n1 2 3\n");
        EXPECT_EQ(r.exitCode, c.exitCode) << ::testing::PrintToString(c.args) << r;
        EXPECT_EQ(r.err, c.err) << ::testing::PrintToString(c.args);
    }
}

} // namespace
