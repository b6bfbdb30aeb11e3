// tokens: accepts when the output's tokens are the answer's, byte for byte, in the same order; white space
// between tokens is free.
//
// Usage: tokens <input-file> <output-file> <answer-file> [<report-file> [-appes]]
//   ok: "3 tokens"; wrong answer: "2nd token: expected 'abc', but found 'abd'", an output that ends early
//   ("the output ends after 1 token, the answer has more: the 2nd is 'abc'") or has more tokens ("extra
//   tokens in the output: the 4th is 'x', the answer has 3").
//
// tokens_nocase.cpp builds the same checker with TOKENS_IGNORE_CASE defined: ASCII letters then compare
// case-insensitively.
#include "dazezir.h"

#include <cstring>

#ifdef TOKENS_IGNORE_CASE
char foldCase(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool sameTokens(const char* a, size_t aSize, const char* b, size_t bSize) {
    if (aSize != bSize)
        return false;
    for (size_t i = 0; i < aSize; i++)
        if (a[i] != b[i] && foldCase(a[i]) != foldCase(b[i]))
            return false;
    return true;
}
#else
bool sameTokens(const char* a, size_t aSize, const char* b, size_t bSize) {
    return aSize == bSize && std::memcmp(a, b, aSize) == 0;
}
#endif

std::string tokenCount(long long n) {
    return vtos(n) + (n == 1 ? " token" : " tokens");
}

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    TokenScanner answer(ans), output(ouf);
    const char *expected, *found;
    size_t expectedSize, foundSize;
    long long n = 0;
    while (answer.next(expected, expectedSize)) {
        n++;
        if (!output.next(found, foundSize))
            quitf(_wa, "the output ends after %s, the answer has more: the %s is '%s'",
                  tokenCount(n - 1).c_str(), englishEnding(n).c_str(),
                  compress(std::string(expected, expectedSize)).c_str());
        if (!sameTokens(expected, expectedSize, found, foundSize))
            expectedButFound(_wa, std::string(expected, expectedSize), std::string(found, foundSize),
                             "%s token", englishEnding(n).c_str());
    }
    if (output.next(found, foundSize))
        quitf(_wa, "extra tokens in the output: the %s is '%s', the answer has %s",
              englishEnding(n + 1).c_str(), compress(std::string(found, foundSize)).c_str(),
              tokenCount(n).c_str());
    quitf(_ok, "%s", tokenCount(n).c_str());
}
