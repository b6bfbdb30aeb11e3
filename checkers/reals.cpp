// reals: accepts when the output holds the answer's reals in the same order, each within the tolerance of
// the answer's, absolutely or relatively: realsClose(expected, found, tolerance), that is
// |found - expected| <= tolerance * max(1, |expected|) up to a rounding allowance of 1e-15.
//
// Usage: reals <input-file> <output-file> <answer-file> [<report-file> [-appes]] [-- <tolerance>]
//   The tolerance is 1e-6 when none is given. reals_1e4, reals_1e6 and reals_1e9 are this checker built
//   with REALS_FIXED_TOLERANCE defined (1e-4, 1e-6, 1e-9), and take no tolerance.
//   ok: "3 numbers"; wrong answer: "2nd number, error 0.002 above 1e-06: expected '1.5', but found
//   '1.503'", or an output that ends early or has extra tokens; wrong output format: an output token that
//   is not a real.
#include "dazezir.h"

double tolerance(int& argc, char* argv[]) {
    const std::vector<std::string> arguments = checkerArguments(argc, argv);
#ifdef REALS_FIXED_TOLERANCE
    if (!arguments.empty())
        quit(_fail, "this checker's tolerance is fixed; it takes no arguments after --");
    return REALS_FIXED_TOLERANCE;
#else
    if (arguments.size() > 1)
        quit(_fail, "expected at most one argument after --, the tolerance");
    const double value = arguments.empty() ? 1e-6 : double(optValueToLongDouble(arguments[0]));
    if (!(value >= 0 && value <= 1e300))
        quitf(_fail, "the tolerance must be a non-negative finite number, not '%s'",
              compress(arguments[0]).c_str());
    return value;
#endif
}

std::string numberCount(long long n) {
    return vtos(n) + (n == 1 ? " number" : " numbers");
}

int main(int argc, char* argv[]) {
    const double maxError = tolerance(argc, argv);
    registerDazezirCmd(argc, argv);
    std::string expectedText, foundText;
    long long n = 0;
    while (!ans.seekEof()) {
        ans.readTokenTo(expectedText);
        const double expected = stringToDouble(ans, expectedText);
        n++;
        if (ouf.seekEof())
            quitf(_wa, "the output ends after %s, the answer has more: the %s is '%s'",
                  numberCount(n - 1).c_str(), englishEnding(n).c_str(), compress(expectedText).c_str());
        ouf.readTokenTo(foundText);
        const double found = stringToDouble(ouf, foundText);
        if (!realsClose(expected, found, maxError))
            expectedButFound(_wa, expectedText, foundText, "%s number, error %s above %s",
                             englishEnding(n).c_str(), vtos(realError(expected, found)).c_str(),
                             vtos(maxError).c_str());
    }
    if (!ouf.seekEof())
        quitf(_wa, "extra tokens in the output: the %s is '%s', the answer has %s",
              englishEnding(n + 1).c_str(), compress(ouf.readToken()).c_str(), numberCount(n).c_str());
    quitf(_ok, "%s", numberCount(n).c_str());
}
