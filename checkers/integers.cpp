// integers: accepts when the output holds the answer's integers in the same order, compared as values of any
// length. Integers are written canonically: an optional minus, no plus, no leading zeros, no "-0".
//
// Usage: integers <input-file> <output-file> <answer-file> [<report-file> [-appes]]
//   ok: "3 numbers"; wrong answer: "2nd number: expected '12', but found '13'", or an output that ends early
//   or has extra tokens; wrong output format: an output token that is not a canonical integer. A
//   non-canonical answer token is a failure.
#include "dazezir.h"

#include <cstring>

bool isCanonicalInteger(const char* s, size_t size) {
    const size_t start = size > 0 && s[0] == '-' ? 1 : 0;
    if (start == size || (s[start] == '0' && (size > start + 1 || start == 1)))
        return false;
    for (size_t i = start; i < size; i++)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return true;
}

// The next token of the stream, which must be an integer (a presentation error in the output, a failure in
// the answer); false at the end of the stream.
bool nextInteger(TokenScanner& scanner, InStream& stream, long long n, const char*& token, size_t& size) {
    if (!scanner.next(token, size))
        return false;
    if (!isCanonicalInteger(token, size))
        stream.quitf(_pe, "the %s token '%s' is not an integer in canonical form", englishEnding(n).c_str(),
                     compress(std::string(token, size)).c_str());
    return true;
}

std::string numberCount(long long n) {
    return vtos(n) + (n == 1 ? " number" : " numbers");
}

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    TokenScanner answer(ans), output(ouf);
    const char *expected, *found;
    size_t expectedSize, foundSize;
    long long n = 0;
    while (nextInteger(answer, ans, n + 1, expected, expectedSize)) {
        n++;
        if (!nextInteger(output, ouf, n, found, foundSize))
            quitf(_wa, "the output ends after %s, the answer has more: the %s is '%s'",
                  numberCount(n - 1).c_str(), englishEnding(n).c_str(),
                  compress(std::string(expected, expectedSize)).c_str());
        // Canonical forms are equal exactly when the values are.
        if (expectedSize != foundSize || std::memcmp(expected, found, expectedSize) != 0)
            expectedButFound(_wa, std::string(expected, expectedSize), std::string(found, foundSize),
                             "%s number", englishEnding(n).c_str());
    }
    if (output.next(found, foundSize))
        quitf(_wa, "extra tokens in the output: the %s is '%s', the answer has %s",
              englishEnding(n + 1).c_str(), compress(std::string(found, foundSize)).c_str(),
              numberCount(n).c_str());
    quitf(_ok, "%s", numberCount(n).c_str());
}
