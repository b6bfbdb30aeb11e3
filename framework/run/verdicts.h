// Verdicts and the quit sequence: verdict values, exit codes, test-case context, and the free functions
// through which every run ends.
#ifndef DAZEZIR_RUN_VERDICTS_H
#define DAZEZIR_RUN_VERDICTS_H

#include <string>

#include "text/text_helpers.h"

namespace dazezir {

// A verdict. A partial verdict with grade n is _partially + n (see _pc).
enum TResult : int {
    _ok = 0,
    _wa = 1,
    _pe = 2,
    _fail = 3,
    _extra_data = 4,
    _points = 5,
    _unexpected_eof = 8,
    _partially = 16
};

// The role of a stream, which decides how its reading failures are reported.
enum TMode { _input, _output, _answer };

// The role of the program, set by its registration.
enum TDazezirMode { _unknown = 0, _checker = 1, _validator = 2, _generator = 3, _interactor = 4 };

// Context appended to a message (test case, stream name, line) sits between these two marks; they are
// shown as parentheses.
const char CONTEXT_OPEN = 11;
const char CONTEXT_CLOSE = 17;

extern TDazezirMode dazezirMode;
extern int __dazezir_testCase;
extern bool __dazezir_hasTestCase;

// Ends the run with a verdict about the contestant output (ouf): quit(_wa, "expected 5, found 4").
[[noreturn]] void quit(TResult result, const char* msg);
[[noreturn]] void quit(TResult result, const std::string& msg);

// quit with a printf-style message: quitf(_wa, "expected %d, found %d", 5, 4).
[[noreturn]] void quitf(TResult result, const char* fmt, ...) DAZEZIR_PRINTF_FORMAT(2, 3);

// quitf when the condition holds; otherwise returns without formatting anything.
void quitif(bool condition, TResult result, const char* fmt, ...) DAZEZIR_PRINTF_FORMAT(3, 4);

// An assertion of the program: when the condition is false, ends the run with _fail and the message, or
// without one "condition failed: " and the condition's text. Written as ensure(x > 0) or
// ensure(x > 0, "x must be positive"); the ensure macro passes the condition's text.
void ensureNamed(const char* conditionText, bool condition, const std::string& message = "");

// Reports a failure of the program or of a caller: verdict _fail with the message.
[[noreturn]] void __dazezir_fail(const std::string& message);

// The exit code of a verdict in the native convention: 0 ok, 1 wrong answer, 2 presentation error,
// 3 failure, 7 points, n for _pc(n). The code a run ends with also depends on the judge profile and the
// exit-code macros (run/delivery.h).
int resultExitCode(TResult r);

// Ends the process with the exit code. Inside exit-time handlers it flushes the standard streams and ends
// at once, since the standard exit function must not be entered twice.
[[noreturn]] void halt(int exitCode);

// Marks that the process has begun to exit, so that a verdict reported from now on ends it directly.
void __dazezir_markExiting();

// Adds the test-case number to every later message: setTestCase(3) gives "... (test case 3)".
void setTestCase(int testCase);
void unsetTestCase();

// Adds extra context inside the message's bracket (or opens one); the same context is never added twice.
std::string __dazezir_appendMessage(const std::string& message, const std::string& extra);

// The message with a well-formed bracket shown as parentheses.
std::string __dazezir_toPrintableMessage(const std::string& message);

} // namespace dazezir

#endif
