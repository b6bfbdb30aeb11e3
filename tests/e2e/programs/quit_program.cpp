// A small program that ends through the quit sequence as its first argument says, for end-to-end tests of
// verdicts, result files and points: quit_program <scenario> [result-file [xml]]. Unless the scenario's name
// starts with "unopened-", ouf plays a checker's contestant output (with nothing left to read).
#include <cstdio>
#include <cstring>
#include <limits>
#include <locale>
#include <map>
#include <string>

#include "dazezir.h"

namespace {

// The contestant output of a checker, reached without reading anything.
void openOutputWithoutReader() {
    // Only the mode and the name are set, and no file stands behind the stream, so every scenario
    // that quits through ouf or the plain quit functions meets an output stream called "out.txt"
    // from which nothing was read.
    ouf.mode = _output;
    ouf.streamName = "out.txt";
}

// Builds the 40000-character and 50-character runs that the long-message scenarios need.
std::string repeated(char c, size_t count) {
    return std::string(count, c);
}

// A locale that writes 1234.5 as "1.234,5".
struct CommaDecimals : std::numpunct<char> {
    // ',' is the decimal point and '.' goes between groups of three digits. The "vtos-locale"
    // scenario installs this globally and then prints vtos(1234.5).
    char do_decimal_point() const { return ','; }
    char do_thousands_sep() const { return '.'; }
    std::string do_grouping() const { return "\3"; }
};

// Lambdas without captures convert to this plain function pointer, so all scenarios can sit in one
// map, keyed by name.
typedef void (*Scenario)();

// Every entry ends the process with a quit, a failure or an exit. An entry that returned would
// fall back into main and reach its exit code 98.
std::map<std::string, Scenario> scenarios() {
    std::map<std::string, Scenario> all;
    all["quitf-wa"] = [] { quitf(_wa, "expected %d, found %d", 5, 4); };
    all["quit-string"] = [] { quit(_wa, std::string("  padded message \t\n")); };
    all["quitif-false-then-true"] = [] {
        // The false condition must not quit, so the verdict comes from the second call: _pe with
        // the message formatted as "this one".
        quitif(false, _wa, "not this");
        quitif(true, _pe, "this %s", "one");
    };
    all["long-wa"] = [] { quit(_wa, repeated('m', 40000)); };
    all["long-open-mark"] = [] {
        // CONTEXT_OPEN and CONTEXT_CLOSE surround a 40000-character run, so the handling of long
        // messages has to deal with both marks.
        quit(_wa, "ab" + std::string(1, CONTEXT_OPEN) + repeated('m', 40000) + CONTEXT_CLOSE);
    };
    all["testcase-ok-1"] = [] {
        setTestCase(1);
        quit(_ok, "");
    };
    all["testcase-ok-7"] = [] {
        setTestCase(7);
        quit(_ok, "");
    };
    all["testcase-wa-7"] = [] {
        setTestCase(7);
        quit(_wa, "x");
    };
    all["testcase-unset"] = [] {
        // Sets the test case and then unsets it before quitting, so the result can be compared
        // with "testcase-wa-7".
        setTestCase(7);
        unsetTestCase();
        quit(_wa, "x");
    };
    all["testcase-on-input"] = [] {
        // Quits through inf rather than the default stream, with a name and a test case set, so
        // both meet in one message.
        inf.streamName = "in.txt";
        setTestCase(3);
        inf.quit(_wa, "x");
    };
    // Its name starts with "unopened-", so main leaves ouf untouched before this quit.
    all["unopened-ok"] = [] { quit(_ok, "done"); };
    all["ensuref-input"] = [] {
        inf.streamName = "in.txt";
        inf.ensuref(true, "fine");
        inf.ensuref(false, "b%s", "ad");
    };
    all["ensure-output"] = [] {
        ouf.__dazezir_ensure(true, "fine");
        ouf.__dazezir_ensure(false, "bad");
    };
    all["validator-line"] = [] {
        // The mode, the stream name and the last read line are all set by hand, without
        // registration. "checker-input-no-line" repeats the same steps in checker mode.
        dazezirMode = _validator;
        inf.streamName = "stdin";
        inf.lastReadLine = 5;
        inf.quitf(_pe, "Expected %s", "EOLN");
    };
    all["checker-input-no-line"] = [] {
        dazezirMode = _checker;
        inf.streamName = "in.txt";
        inf.lastReadLine = 5;
        inf.quit(_pe, "bad");
    };
    all["eof-output"] = [] { ouf.quit(_unexpected_eof, "Unexpected end of file - int32 expected"); };
    all["eof-answer"] = [] {
        // Gives ans the answer mode and a name, as main does for ouf, so the unexpected end of
        // file is reported in the answer's role.
        ans.mode = _answer;
        ans.streamName = "ans.txt";
        ans.quit(_unexpected_eof, "Unexpected end of file - int32 expected");
    };
    all["partial-2"] = [] { quitf(_pc(2), "half of %d", 4); };
    all["partial-0"] = [] { quit(_pc(0), "none"); };
    // Codes outside the named results, given to the output stream and to the input stream, and a
    // negative one below.
    all["unknown-code-output"] = [] { quit(TResult(7), "mine"); };
    all["unknown-code-input"] = [] {
        inf.streamName = "in.txt";
        inf.quit(TResult(7), "mine");
    };
    all["negative-code-output"] = [] { quit(TResult(-1), "mine"); };
    all["extra-data-word"] = [] { quit(_extra_data, "direct"); };
    all["unopened-fail"] = [] { __dazezir_fail("something broke"); };
    // quitp is called with a double, an int, a float and a long double, with and without a
    // message. Further down it gets NaN and infinities of both signs.
    all["points-double"] = [] { quitp(2.5, "good"); };
    all["points-int"] = [] { quitp(5); };
    all["points-tenth"] = [] { quitp(0.1, ""); };
    all["points-float"] = [] { quitp(0.5f, "f"); };
    all["points-long-double"] = [] { quitp((long double)3, "ld"); };
    all["points-none"] = [] { quit(_points, "no score"); };
    // expectedButFound is called with doubles, strings, floats and long doubles, with and without
    // a trailing format.
    all["ebf-double"] = [] { expectedButFound(_wa, 1.5, 2.0); };
    all["ebf-string"] = [] { expectedButFound(_wa, std::string("abc"), std::string("abd"), "line %d", 7); };
    all["ebf-long"] = [] {
        // The found value is 100 characters long: 50 'a' followed by 50 'b'.
        expectedButFound(_wa, "short", std::string(repeated('a', 50) + repeated('b', 50)).c_str());
    };
    all["ebf-fail"] = [] { expectedButFound(_fail, 1.0f, 2.0f, "case"); };
    all["ebf-long-double"] = [] { expectedButFound(_pe, (long double)0.25, (long double)-1, ""); };
    all["points-nan"] = [] { quitp(std::numeric_limits<double>::quiet_NaN(), "nan"); };
    all["points-minus-infinity"] = [] { quitp(-std::numeric_limits<double>::infinity(), "-inf"); };
    all["points-infinity"] = [] { quitp(std::numeric_limits<double>::infinity(), "inf"); };
    all["points-minus-nan"] = [] { quitp(-std::numeric_limits<double>::quiet_NaN(), "signed"); };
    // Every byte from 1 to 255 in the message: in the XML form, each must leave the file well-formed.
    all["every-byte"] = [] {
        std::string message;
        // Starting at 1 leaves out the zero byte. The loop covers all 255 other values.
        for (int c = 1; c < 256; c++)
            message += char(c);
        quit(_wa, message);
    };
    all["xml-escape"] = [] {
        // Markup characters, both kinds of quote, a tab and a byte above 127, with a test case
        // set, aimed at the XML result form.
        setTestCase(2);
        quit(_wa, "a<b>&\"c'\td\xE9");
    };
    all["unopened-format-busy"] = [] {
        // Marks the format buffer as in use before quitf. The name starts with "unopened-", so ouf
        // is not set up.
        __dazezir_format_buffer_usage_count = 1;
        quitf(_wa, "never formatted");
    };
    all["vtos-locale"] = [] {
        // std::locale takes ownership of a facet it is given, so this new has no delete. The
        // scenario ends with exit(0), not with a quit.
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
        std::printf("%s\n", vtos(1234.5).c_str());
        std::exit(0);
    };
    return all;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::map<std::string, Scenario> all = scenarios();
    // With no argument the empty string is looked up. It matches no entry, so the result is
    // "unknown scenario" and exit code 99.
    const std::map<std::string, Scenario>::const_iterator scenario = all.find(argc > 1 ? argv[1] : "");
    if (scenario == all.end()) {
        std::fprintf(stderr, "unknown scenario\n");
        return 99;
    }
    // compare(0, 9, ...) tests the nine-character prefix "unopened-". Every other scenario gets
    // ouf set up first.
    if (scenario->first.compare(0, 9, "unopened-") != 0)
        openOutputWithoutReader();
    // Both result settings are made before the scenario runs, so its quit sees them. The XML form
    // needs the third argument to be exactly "xml".
    if (argc > 2)
        resultName = argv[2];
    appesMode = argc > 3 && std::strcmp(argv[3], "xml") == 0;
    // A scenario is expected to end the process. Reaching the next line means it returned, and
    // exit code 98 keeps that case apart from 99.
    scenario->second();
    std::fprintf(stderr, "the scenario returned\n");
    return 98;
}
