// yesno: accepts when the output holds the answer's YES/NO words in the same order; letters compare
// case-insensitively ("Yes", "yes" and "YES" are the same word).
//
// Usage: yesno <input-file> <output-file> <answer-file> [<report-file> [-appes]]
//   ok: "3 answers"; wrong answer: "2nd answer: expected 'YES', but found 'no'", or an output that ends early
//   or has extra tokens; wrong output format: an output word other than YES or NO. Any other answer word is
//   a failure.
#include "dazezir.h"

#include <cstring>

bool isWord(const std::string& token, const char* upper) {
    const size_t size = std::strlen(upper);
    if (token.size() != size)
        return false;
    for (size_t i = 0; i < size; i++)
        if (token[i] != upper[i] && token[i] != upper[i] - 'A' + 'a')
            return false;
    return true;
}

// Reads the word into token and tells whether it is YES; a word other than YES or NO ends the run (a
// presentation error in the output).
bool readYes(InStream& stream, std::string& token, long long n) {
    stream.readTokenTo(token);
    if (isWord(token, "YES"))
        return true;
    if (!isWord(token, "NO"))
        stream.quitf(_pe, "the %s token '%s' is neither YES nor NO", englishEnding(n).c_str(),
                     compress(token).c_str());
    return false;
}

std::string answerCount(long long n) {
    return vtos(n) + (n == 1 ? " answer" : " answers");
}

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    std::string token;
    long long n = 0;
    while (!ans.seekEof()) {
        n++;
        const bool expected = readYes(ans, token, n);
        if (ouf.seekEof())
            quitf(_wa, "the output ends after %s, the answer has more: the %s is '%s'",
                  answerCount(n - 1).c_str(), englishEnding(n).c_str(), expected ? "YES" : "NO");
        if (readYes(ouf, token, n) != expected)
            expectedButFound(_wa, std::string(expected ? "YES" : "NO"), token, "%s answer",
                             englishEnding(n).c_str());
    }
    if (!ouf.seekEof())
        quitf(_wa, "extra tokens in the output: the %s is '%s', the answer has %s",
              englishEnding(n + 1).c_str(), compress(ouf.readToken()).c_str(), answerCount(n).c_str());
    quitf(_ok, "%s", answerCount(n).c_str());
}
