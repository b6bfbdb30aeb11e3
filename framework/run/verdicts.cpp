// Verdicts and the quit sequence: every verdict and failure of the framework ends in InStream::quit.
#include "run/verdicts.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "run/delivery.h"
#include "run/platform.h"
#include "run/result_file.h"
#include "run/roles.h"
#include "streams/in_stream.h"

namespace dazezir {

namespace {

// Set once the process has begun to exit; a verdict reported from then on must not enter exit again.
bool exiting = false;

// The verdict word and its colour, and the verdict reported from there on.
struct VerdictWord {
    std::string word;
    unsigned short color;
    // The verdict the rest of quit goes on with; it differs from the verdict asked for only for
    // _extra_data, which is delivered as _pe.
    TResult reported;
};

DAZEZIR_INLINE bool wordFor(TResult result, VerdictWord& out) {
    switch (result) {
    case _ok:
        out = VerdictWord{"ok ", 10, _ok};
        return true;
    case _wa:
        out = VerdictWord{"wrong answer ", 12, _wa};
        return true;
    case _pe:
        out = VerdictWord{"wrong output format ", 12, _pe};
        return true;
    case _fail:
        out = VerdictWord{"FAIL ", 12, _fail};
        return true;
    case _extra_data:
        out = VerdictWord{"wrong output format ", 11, _pe};
        return true;
    case _points:
        out = VerdictWord{"points ", 14, _points};
        return true;
    default:
        // A partial verdict shows its grade: _partially + 3 = 19 gives "partially correct (3) ",
        // and 16 itself gives grade 0.
        if (result > 15) {
            out = VerdictWord{"partially correct (" + vtos(int(result) - _partially) + ") ", 14, result};
            return true;
        }
        return false;
    }
}

// The verdicts after which quit checks the output for extra data: ok, points and every partial
// verdict.
DAZEZIR_INLINE bool acceptsOutput(TResult result) {
    return result == _ok || result == _points || result > 15;
}

// Positions of the bracket marks when the bracket is well formed: each mark once, the open one first.
DAZEZIR_INLINE bool findBracket(const std::string& message, size_t& open, size_t& close) {
    // The bracket is taken only with exactly one mark of each kind, the open one first; a second
    // mark of either kind anywhere makes callers treat the message as having no bracket.
    open = message.find(CONTEXT_OPEN);
    close = message.find(CONTEXT_CLOSE);
    return open != std::string::npos && close != std::string::npos &&
           message.find(CONTEXT_OPEN, open + 1) == std::string::npos &&
           message.find(CONTEXT_CLOSE, close + 1) == std::string::npos && open < close;
}

} // namespace

DAZEZIR_INLINE std::string __dazezir_appendMessage(const std::string& message, const std::string& extra) {
    size_t open = 0;
    size_t close = 0;
    if (!message.empty() && findBracket(message, open, close)) {
        // The search starts at the open mark, so the same text before the bracket does not count
        // as present.
        const size_t found = message.find(extra, open);
        if (found != std::string::npos && found < close)
            return message;
        // The extra goes in before the close mark: a bracket holding "test case 3", given
        // "input.txt", ends up holding "test case 3, input.txt".
        return message.substr(0, close) + ", " + extra + message.substr(close);
    }
    return message + " " + CONTEXT_OPEN + extra + CONTEXT_CLOSE;
}

DAZEZIR_INLINE std::string __dazezir_toPrintableMessage(const std::string& message) {
    size_t open = 0;
    size_t close = 0;
    // A malformed bracket keeps its raw marks.
    if (!findBracket(message, open, close))
        return message;
    std::string result = message;
    result[open] = '(';
    result[close] = ')';
    return result;
}

DAZEZIR_INLINE void setTestCase(int testCase) {
    __dazezir_hasTestCase = true;
    __dazezir_testCase = testCase;
}

DAZEZIR_INLINE void unsetTestCase() {
    __dazezir_hasTestCase = false;
    // -1 goes with the cleared flag; quit reads the number only while the flag is set.
    __dazezir_testCase = -1;
}

DAZEZIR_INLINE int resultExitCode(TResult r) {
    switch (r) {
    case _ok:
        return 0;
    case _wa:
        return 1;
    case _pe:
        return 2;
    case _fail:
        return 3;
    case _extra_data:
        return 4;
    case _points:
        return 7;
    case _unexpected_eof:
        return 2;
    default:
        // A partial verdict exits with its grade (_partially + 5 = 21 exits with 5); any other
        // unlisted value exits as a failure.
        return r > 15 ? int(r) - _partially : 3;
    }
}

DAZEZIR_INLINE void __dazezir_markExiting() {
    exiting = true;
}

DAZEZIR_INLINE void halt(int exitCode) {
    // A verdict reported during exit lands here; calling std::exit again would re-enter it, so the
    // streams are flushed by hand and _Exit ends without running handlers.
    if (exiting) {
        // Already inside exit-time handlers: flush what the standard streams hold and end at once.
        std::cout.flush();
        std::cerr.flush();
        std::fflush(NULL);
        std::_Exit(exitCode);
    }
    // Set before std::exit, so the guard's destructor or another exit-time verdict takes the _Exit
    // path above.
    exiting = true;
    std::exit(exitCode);
}

DAZEZIR_INLINE void InStream::textColor(unsigned short color) {
    __dazezir_setConsoleAttribute(color);
}

DAZEZIR_INLINE void InStream::quitscr(unsigned short color, const char* msg) {
    // Nothing goes to standard error when a result file is named.
    if (!resultName.empty())
        return;
    textColor(color);
    std::fprintf(stderr, "%s", msg);
    textColor(7);
}

DAZEZIR_INLINE void InStream::quitscrS(unsigned short color, std::string msg) {
    quitscr(color, msg.c_str());
}

DAZEZIR_INLINE void InStream::quit(TResult result, const char* msg) {
    // Counted only while the guard is alive, so no quit after its destruction touches it.
    if (DazezirFinalizeGuard::alive)
        dazezirFinalizeGuard.quitCount++;

    std::string message = trim(msg == NULL ? "" : msg);

    if (__dazezir_hasTestCase) {
        const std::string number = vtos(__dazezir_testCase);
        // An accepting verdict counts the cases: 1 gives "1 test case", 4 gives "4 test cases";
        // any other verdict names the case: "test case 4".
        if (result == _ok)
            message = __dazezir_appendMessage(
                message, number + (__dazezir_testCase == 1 ? " test case" : " test cases"));
        else
            message = __dazezir_appendMessage(message, "test case " + number);
    }

    // With a limit of 100 the warning is 54 characters, so 46 of the message are kept and the
    // result is 100 long; a limit no longer than the warning keeps only the warning, and a
    // negative limit keeps everything.
    if (messageLengthLimit >= 0 && message.length() > size_t(messageLengthLimit)) {
        const std::string warning =
            "message length exceeds " + vtos(messageLengthLimit) + ", the message is truncated: ";
        const size_t kept =
            size_t(messageLengthLimit) > warning.length() ? messageLengthLimit - warning.length() : 0;
        message = warning + message.substr(0, kept);
    }

    if (mode == _output) {
        if (result == _unexpected_eof) {
            result = _pe;
            verdictCause.unexpectedEof = true;
        } else if (acceptsOutput(result) && dazezirMode != _interactor && !ouf.seekEof())
            quits(_extra_data, "Extra information in the output file");
    } else if (result != _fail) {
        message = __dazezir_appendMessage(message, streamName);
        if (mode == _input && dazezirMode == _validator && lastReadLine != -1)
            message = __dazezir_appendMessage(message, "line " + vtos(lastReadLine));
        verdictCause.inputRejected = true;
        // This enters quit anew with _fail; context already in the message is not added twice,
        // since appendMessage skips text already inside the bracket.
        quits(_fail, message);
    }

    VerdictWord word;
    if (!wordFor(result, word))
        quits(_fail, "What is the code ??? ");
    result = word.reported;

    // The channels and the exit code depend on the judge profile; the verdict and message do not.
    __dazezir_deliverVerdict(*this, result, word.word, word.color, message);

    // Every stream is closed only after the verdict is delivered, then tout, while it still
    // exists.
    inf.close();
    ouf.close();
    ans.close();
    __dazezir_closeTestOutput();

    textColor(7);
    __dazezir_endDelivery(result);
}

DAZEZIR_INLINE void InStream::quits(TResult result, std::string msg) {
    quit(result, msg.c_str());
}

// Formats into message with the variadic arguments, then quits as quit does.
DAZEZIR_INLINE void InStream::quitf(TResult result, const char* msg, ...) {
    DAZEZIR_FORMAT_VARIADIC(message, msg);
    quit(result, message.c_str());
}

DAZEZIR_INLINE void InStream::quitif(bool condition, TResult result, const char* msg, ...) {
    if (!condition)
        return;
    // Formatting happens only when the condition holds.
    DAZEZIR_FORMAT_VARIADIC(message, msg);
    quit(result, message.c_str());
}

DAZEZIR_INLINE void InStream::ensuref(bool cond, const char* format, ...) {
    if (cond)
        return;
    DAZEZIR_FORMAT_VARIADIC(message, format);
    // _wa is the verdict only on ouf; on the input or answer stream quit turns it into _fail.
    quit(_wa, message.c_str());
}

DAZEZIR_INLINE void InStream::__dazezir_ensure(bool cond, const std::string& msg) {
    if (!cond)
        quit(_wa, msg.c_str());
}

namespace {

DAZEZIR_INLINE std::string ensureMessage(const char* conditionText, const std::string& message) {
    if (!message.empty())
        return message;
    // An empty message is replaced by the condition's text; a NULL text gives just "condition
    // failed: ".
    return std::string("condition failed: ") + (conditionText == NULL ? "" : conditionText);
}

} // namespace

DAZEZIR_INLINE void InStream::ensureNamed(const char* conditionText, bool condition,
                                          const std::string& message) {
    // The member form reports _wa on its own stream; the free form below reports _fail through
    // ouf.
    if (!condition)
        quit(_wa, ensureMessage(conditionText, message).c_str());
}

DAZEZIR_INLINE void ensureNamed(const char* conditionText, bool condition, const std::string& message) {
    if (!condition)
        ouf.quit(_fail, ensureMessage(conditionText, message).c_str());
}

DAZEZIR_INLINE void quit(TResult result, const char* msg) {
    // The free quit functions all report through ouf, so the output-stream rules of quit apply.
    ouf.quit(result, msg);
}

DAZEZIR_INLINE void quit(TResult result, const std::string& msg) {
    ouf.quit(result, msg.c_str());
}

DAZEZIR_INLINE void quitWithTextFailure(const char* message) {
    ouf.quit(_fail, message);
}

DAZEZIR_INLINE void quitf(TResult result, const char* fmt, ...) {
    DAZEZIR_FORMAT_VARIADIC(message, fmt);
    ouf.quit(result, message.c_str());
}

DAZEZIR_INLINE void quitif(bool condition, TResult result, const char* fmt, ...) {
    if (!condition)
        return;
    DAZEZIR_FORMAT_VARIADIC(message, fmt);
    ouf.quit(result, message.c_str());
}

DAZEZIR_INLINE void __dazezir_fail(const std::string& message) {
    // Both paths end in ouf.quit with _fail and the message printed as it is.
    if (__dazezir_format_buffer_usage_count != 0)
        ouf.quit(_fail, message.c_str());
    quitf(_fail, "%s", message.c_str());
}

} // namespace dazezir
