// yesno: accepts when the output holds the answer's YES/NO words in the same order; letters compare
// case-insensitively ("Yes", "yes" and "YES" are the same word).
//
// Usage: yesno <input-file> <output-file> <answer-file> [<report-file> [-appes]]
//   ok: "3 answers"; wrong answer: "2nd answer: expected 'YES', but found 'no'", or an output that ends early
//   or has extra tokens; wrong output format: an output word other than YES or NO. Any other answer word is
//   a failure.
#include "dazezir.h"

// Reads the word into token and returns it in upper case; a word other than YES or NO ends the run (a
// presentation error in the output).
std::string readYesNo(InStream& stream, std::string& token, long long n) {
    stream.readTokenTo(token);
    const std::string word = upperCase(token);
    if (word != "YES" && word != "NO")
        stream.quitf(_pe, "the %s token '%s' is neither YES nor NO", englishEnding(n).c_str(),
                     compress(token).c_str());
    return word;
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
        const std::string expected = readYesNo(ans, token, n);
        if (ouf.seekEof())
            quitf(_wa, "the output ends after %s, the answer has more: the %s is '%s'",
                  answerCount(n - 1).c_str(), englishEnding(n).c_str(), expected.c_str());
        const std::string found = readYesNo(ouf, token, n);
        if (found != expected)
            expectedButFound(_wa, expected, token, "%s answer", englishEnding(n).c_str());
    }
    if (!ouf.seekEof())
        quitf(_wa, "extra tokens in the output: the %s is '%s', the answer has %s",
              englishEnding(n + 1).c_str(), compress(ouf.readToken()).c_str(), answerCount(n).c_str());
    quitf(_ok, "%s", answerCount(n).c_str());
}
