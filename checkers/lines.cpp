// lines: accepts when the output's lines are the answer's, each compared exactly, byte for byte. A line
// ends at a line feed, a carriage return with a line feed, or the end of the file, so both line-end
// conventions compare equal; lines holding only spaces and tabs at the end of either file are ignored.
//
// Usage: lines <input-file> <output-file> <answer-file> [<report-file> [-appes]]
//   ok: "3 lines"; wrong answer: "2nd line: expected 'a b', but found 'a  b'", an output that ends early
//   ("the output ends after 1 line, the answer has more: the 2nd is 'a b'") or has more lines ("extra lines
//   in the output: the 4th is 'x', the answer has 3").
#include "dazezir.h"

bool isBlank(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

// Whether every line left in the stream is blank; reads them.
bool onlyBlankLinesLeft(InStream& stream) {
    std::string line;
    while (!stream.eof()) {
        stream.readLineTo(line);
        if (!isBlank(line))
            return false;
    }
    return true;
}

std::string lineCount(long long n) {
    return vtos(n) + (n == 1 ? " line" : " lines");
}

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    std::string expected, found;
    long long n = 0, lastFilled = 0;
    while (!ans.eof()) {
        ans.readLineTo(expected);
        n++;
        if (!isBlank(expected))
            lastFilled = n;
        if (ouf.eof()) {
            if (isBlank(expected) && onlyBlankLinesLeft(ans))
                break;
            quitf(_wa, "the output ends after %s, the answer has more: the %s is '%s'",
                  lineCount(n - 1).c_str(), englishEnding(n).c_str(), compress(expected).c_str());
        }
        ouf.readLineTo(found);
        if (found == expected)
            continue;
        // Different blank lines may still both be where the files end.
        if (isBlank(expected) && isBlank(found) && onlyBlankLinesLeft(ans) && onlyBlankLinesLeft(ouf))
            break;
        expectedButFound(_wa, expected, found, "%s line", englishEnding(n).c_str());
    }
    const long long answerLines = n;
    while (!ouf.eof()) {
        ouf.readLineTo(found);
        n++;
        if (!isBlank(found))
            quitf(_wa, "extra lines in the output: the %s is '%s', the answer has %s",
                  englishEnding(n).c_str(), compress(found).c_str(), lineCount(answerLines).c_str());
    }
    quitf(_ok, "%s", lineCount(lastFilled).c_str());
}
