// Unit tests of the verdict helpers: context brackets, printable messages, exit codes, test cases and ensure.
#include <gtest/gtest.h>

#include "dazezir.h"
#include "support/child_process.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

// One-character strings of the context brackets, from which the expected messages are built.
const std::string kOpen(1, CONTEXT_OPEN);
const std::string kClose(1, CONTEXT_CLOSE);

TEST(Verdicts, AppendMessageOpensOneBracketAndNeverRepeatsAContext) {
    // A first context goes after a space inside a new bracket, and a second joins the same bracket
    // after ', '. A context already inside, or an empty one, leaves the message unchanged. An
    // empty message still gets the leading space.
    const std::string once = __dazezir_appendMessage("x", "test case 3");
    EXPECT_EQ(once, "x " + kOpen + "test case 3" + kClose);
    const std::string twice = __dazezir_appendMessage(once, "in.txt");
    EXPECT_EQ(twice, "x " + kOpen + "test case 3, in.txt" + kClose);
    EXPECT_EQ(__dazezir_appendMessage(twice, "test case 3"), twice);
    EXPECT_EQ(__dazezir_appendMessage(twice, ""), twice);
    EXPECT_EQ(__dazezir_appendMessage("", "1 test case"), " " + kOpen + "1 test case" + kClose);
}

TEST(Verdicts, AppendMessageOpensANewBracketWhenTheOldOneIsMalformed) {
    const std::string malformed[] = {"a" + kOpen + "b" + kOpen + "c" + kClose, "a" + kClose + "b" + kOpen,
                                     "a" + kOpen + "b"};
    // Two openings, a closing before the opening, and an opening never closed all count as no
    // bracket, so a fresh one is appended after a space.
    for (const std::string& message : malformed)
        EXPECT_EQ(__dazezir_appendMessage(message, "e"), message + " " + kOpen + "e" + kClose);
    // Context found outside the bracket is still added inside it.
    const std::string outside = "in.txt " + kOpen + "x" + kClose;
    EXPECT_EQ(__dazezir_appendMessage(outside, "in.txt"), "in.txt " + kOpen + "x, in.txt" + kClose);
}

TEST(Verdicts, PrintableMessageReplacesOnlyAWellFormedBracket) {
    // Only an opening followed later by a closing becomes parentheses; a lone opening or a
    // reversed pair is kept as it is.
    EXPECT_EQ(__dazezir_toPrintableMessage("x " + kOpen + "y" + kClose), "x (y)");
    EXPECT_EQ(__dazezir_toPrintableMessage("x " + kOpen + "y"), "x " + kOpen + "y");
    EXPECT_EQ(__dazezir_toPrintableMessage(kClose + kOpen), kClose + kOpen);
    EXPECT_EQ(__dazezir_toPrintableMessage("plain"), "plain");
}

TEST(Verdicts, ResultExitCodes) {
    // The raw values 6, 7, 9, 15 and -1 all exit 3, while _points exits 7, so the exit code is not
    // the verdict's value. A partial verdict exits with its offset above _partially: _partially +
    // 13 gives 13.
    const struct {
        int verdict;
        int exitCode;
    } cases[] = {{_ok, 0},
                 {_wa, 1},
                 {_pe, 2},
                 {_fail, 3},
                 {_extra_data, 4},
                 {_points, 7},
                 {_unexpected_eof, 2},
                 {_partially, 0},
                 {_partially + 13, 13},
                 {6, 3},
                 {7, 3},
                 {9, 3},
                 {15, 3},
                 {-1, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(resultExitCode(TResult(c.verdict)), c.exitCode) << c.verdict;
    // _pc(13) must give the raw value 29.
    EXPECT_EQ(_pc(13), TResult(29));
}

TEST(Verdicts, TestCaseContextIsSetAndUnset) {
    const ChildResult r = runInChild([] {
        setTestCase(4);
        // setTestCase(4) sets the flag and the number; unsetTestCase clears the flag and puts -1
        // back.
        std::printf("%d %d ", int(__dazezir_hasTestCase), __dazezir_testCase);
        unsetTestCase();
        std::printf("%d %d", int(__dazezir_hasTestCase), __dazezir_testCase);
    });
    EXPECT_EQ(r.out, "1 4 0 -1");
}

TEST(Verdicts, EveryQuitIsCountedWhileTheGuardIsAlive) {
    const ChildResult r = runInChild([] {
        std::atexit([] { std::printf("%d", dazezirFinalizeGuard.quitCount); });
        ouf.mode = _output;
        quit(TResult(6), "restarts once as _fail");
    });
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, "FAIL What is the code ???\n");
    EXPECT_EQ(r.out, "2");
}

} // namespace

namespace {

TEST(Verdicts, EnsureNamesTheFailedConditionOrGivesTheMessage) {
    // Without a message, ensure names the condition's source text. The global ensure gives FAIL
    // (exit 3) and ouf's gives wrong answer (exit 1). ans in _answer mode gives FAIL with the
    // stream name in parentheses.
    const struct {
        std::function<void()> body;
        int exitCode;
        const char* err;
    } cases[] = {
        {[] { ensure(1 + 1 == 2); }, 0, ""},
        {[] { ensure(2 + 2 == 5); }, 3, "FAIL condition failed: 2 + 2 == 5\n"},
        {[] { ensure(std::max(1, 2) == 1, "max is " + vtos(2)); }, 3, "FAIL max is 2\n"},
        {[] { ouf.ensure(3 < 2); }, 1, "wrong answer condition failed: 3 < 2\n"},
        {[] { ouf.ensure(3 < 2, "too big"); }, 1, "wrong answer too big\n"},
        {[] {
             ans.mode = _answer;
             ans.streamName = "ans.txt";
             ans.ensure(false);
         },
         3, "FAIL condition failed: false (ans.txt)\n"},
    };
    for (const auto& c : cases) {
        const ChildResult r = runInChild([&] {
            // Each body runs with ouf in _output mode, so ouf's failures are judged in the
            // contestant-output role.
            ouf.mode = _output;
            c.body();
        });
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.err;
    }
}

} // namespace
