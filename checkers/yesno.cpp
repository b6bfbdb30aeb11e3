// yesno: accepts when the output holds the answer's YES/NO words in the same order; letters compare
// case-insensitively ("Yes", "yes" and "YES" are the same word).
//
// Usage: yesno <input-file> <output-file> <answer-file> [<report-file> [-appes]]
//   ok: "3 answers"; wrong answer: "2nd answer: expected 'YES', but found 'no'", or an output that ends early
//   or has extra tokens; wrong output format: an output word other than YES or NO. Any other answer word is
//   a failure.
#include "dazezir.h"

#include <cstring>

bool isWord(const char* token, size_t size, const char* upper) {
    if (size != std::strlen(upper))
        return false;
    for (size_t i = 0; i < size; i++)
        if (token[i] != upper[i] && token[i] != upper[i] - 'A' + 'a')
            return false;
    return true;
}

// Takes the next word and tells in yes whether it is YES; a word other than YES or NO ends the run (a
// presentation error in the output, a failure in the answer). False at the end of the stream.
bool nextYesNo(TokenScanner& scanner, InStream& stream, long long n, bool& yes, std::string& word) {
    const char* token;
    size_t size;
    if (!scanner.next(token, size))
        return false;
    word.assign(token, size);
    yes = isWord(token, size, "YES");
    if (!yes && !isWord(token, size, "NO"))
        stream.quitf(_pe, "the %s token '%s' is neither YES nor NO", englishEnding(n).c_str(),
                     compress(word).c_str());
    return true;
}

std::string answerCount(long long n) {
    return vtos(n) + (n == 1 ? " answer" : " answers");
}

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    TokenScanner answer(ans), output(ouf);
    std::string expectedWord, foundWord;
    bool expected, found;
    long long n = 0;
    while (nextYesNo(answer, ans, n + 1, expected, expectedWord)) {
        n++;
        if (!nextYesNo(output, ouf, n, found, foundWord))
            quitf(_wa, "the output ends after %s, the answer has more: the %s is '%s'",
                  answerCount(n - 1).c_str(), englishEnding(n).c_str(), expected ? "YES" : "NO");
        if (found != expected)
            expectedButFound(_wa, std::string(expected ? "YES" : "NO"), foundWord, "%s answer",
                             englishEnding(n).c_str());
    }
    const char* extra;
    size_t extraSize;
    if (output.next(extra, extraSize))
        quitf(_wa, "extra tokens in the output: the %s is '%s', the answer has %s",
              englishEnding(n + 1).c_str(), compress(std::string(extra, extraSize)).c_str(),
              answerCount(n).c_str());
    quitf(_ok, "%s", answerCount(n).c_str());
}
