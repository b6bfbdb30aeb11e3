// integers: accepts when the output holds the answer's integers in the same order, compared as values of any
// length. Integers are written canonically: an optional minus, no plus, no leading zeros, no "-0".
//
// Usage: integers <input-file> <output-file> <answer-file> [<report-file> [-appes]]
//   ok: "3 numbers"; wrong answer: "2nd number: expected '12', but found '13'", or an output that ends early
//   or has extra tokens; wrong output format: an output token that is not a canonical integer. A
//   non-canonical answer token is a failure.
#include "dazezir.h"

bool isCanonicalInteger(const std::string& s) {
    const size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
    if (start == s.size() || (s[start] == '0' && s.size() > start + 1) || (start == 1 && s == "-0"))
        return false;
    for (size_t i = start; i < s.size(); i++)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return true;
}

void readInteger(InStream& stream, std::string& token, long long n) {
    stream.readTokenTo(token);
    if (!isCanonicalInteger(token))
        stream.quitf(_pe, "the %s token '%s' is not an integer in canonical form", englishEnding(n).c_str(),
                     compress(token).c_str());
}

std::string numberCount(long long n) {
    return vtos(n) + (n == 1 ? " number" : " numbers");
}

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    std::string expected, found;
    long long n = 0;
    while (!ans.seekEof()) {
        n++;
        readInteger(ans, expected, n);
        if (ouf.seekEof())
            quitf(_wa, "the output ends after %s, the answer has more: the %s is '%s'",
                  numberCount(n - 1).c_str(), englishEnding(n).c_str(), compress(expected).c_str());
        readInteger(ouf, found, n);
        if (found != expected)
            expectedButFound(_wa, expected, found, "%s number", englishEnding(n).c_str());
    }
    if (!ouf.seekEof())
        quitf(_wa, "extra tokens in the output: the %s is '%s', the answer has %s",
              englishEnding(n + 1).c_str(), compress(ouf.readToken()).c_str(), numberCount(n).c_str());
    quitf(_ok, "%s", numberCount(n).c_str());
}
