// yesno: accepts when the output holds the answer's YES/NO words in the same order; letters compare
// case-insensitively ("Yes", "yes" and "YES" are the same word).
//
// Usage: yesno <input-file> <output-file> <answer-file> [<report-file> [-appes]]
//   ok: "3 answers"; wrong answer: "2nd answer: expected 'YES', but found 'no'", or an output that ends early
//   or has extra tokens; wrong output format: an output word other than YES or NO. Any other answer word is
//   a failure.
#include "dazezir.h"

// 1 for YES, 0 for NO in any letter case, -1 for anything else. Setting bit 0x20 turns an upper-case ASCII
// letter into its lower case and no other byte into y, e, s, n or o.
int yesNoValue(const char* t, size_t size) {
    if (size == 3 && (t[0] | 0x20) == 'y' && (t[1] | 0x20) == 'e' && (t[2] | 0x20) == 's')
        return 1;
    if (size == 2 && (t[0] | 0x20) == 'n' && (t[1] | 0x20) == 'o')
        return 0;
    return -1;
}

// Takes the next word into [token, token + size) and tells in yes whether it is YES; a word other than YES
// or NO ends the run (a presentation error in the output, a failure in the answer). False at the end.
bool nextYesNo(TokenScanner& scanner, InStream& stream, long long n, bool& yes, const char*& token,
               size_t& size) {
    if (!scanner.next(token, size))
        return false;
    const int value = yesNoValue(token, size);
    if (value < 0)
        stream.quitf(_pe, "the %s token '%s' is neither YES nor NO", englishEnding(n).c_str(),
                     compress(std::string(token, size)).c_str());
    yes = value == 1;
    return true;
}

std::string answerCount(long long n) {
    return vtos(n) + (n == 1 ? " answer" : " answers");
}

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    TokenScanner answer(ans), output(ouf);
    const char *expectedWord, *foundWord;
    size_t expectedSize, foundSize;
    bool expected, found;
    long long n = 0;
    while (nextYesNo(answer, ans, n + 1, expected, expectedWord, expectedSize)) {
        n++;
        if (!nextYesNo(output, ouf, n, found, foundWord, foundSize))
            quitf(_wa, "the output ends after %s, the answer has more: the %s is '%s'",
                  answerCount(n - 1).c_str(), englishEnding(n).c_str(), expected ? "YES" : "NO");
        if (found != expected)
            expectedButFound(_wa, std::string(expected ? "YES" : "NO"), std::string(foundWord, foundSize),
                             "%s answer", englishEnding(n).c_str());
    }
    const char* extra;
    size_t extraSize;
    if (output.next(extra, extraSize))
        quitf(_wa, "extra tokens in the output: the %s is '%s', the answer has %s",
              englishEnding(n + 1).c_str(), compress(std::string(extra, extraSize)).c_str(),
              answerCount(n).c_str());
    quitf(_ok, "%s", answerCount(n).c_str());
}
