// Fuzzing harness for the token and line readers: a small program of stream operations runs over arbitrary
// bytes on standard input, in a named file or in a string, under strict or lenient rules.
//
// Input: one configuration byte and eight operation bytes, then the bytes to read.
//   configuration: bits 0-1 the source (0 standard input, 1 a named file, 2 a string, 3 a named file that
//   does not exist); bit 2 strict rules (on standard input through the validator's registration); bits 3-4
//   the stream's role (0 and 3 the test input, 1 the contestant's output, 2 the jury's answer); bit 5 a
//   token and line length limit of 16; bit 6 a file size limit of 64 bytes; bit 7 readEof after the program.
//   operations: bits 0-4 the operation (tokensRunOperation), bits 5-7 its argument.
// The operations run in a cycle until the stream is at its end (then one more runs) or 4096 have run. A
// reading failure ends the run with a verdict.
#include "dazezir.h"
#include "fuzz_support.h"

namespace {

const size_t tokensHeaderLength = 9;
const int tokensMaxOperations = 4096;

// Patterns are jury text: a fixed table of typical ones.
const char* const tokensPatterns[8] = {"[a-z]+",    "[0-9]{1,3}",  "a|b|c",         "[^a]{0,5}",
                                       "x(a|b)[c]", "[!-~]{0,40}", "[a-z]{1,3}\\.", "[^\\n]{0,100}"};
const char* const tokensNames[4] = {"", "x", "n", "a name long enough to be shortened in messages?"};
const char tokensCharacters[8] = {' ', '\n', '\r', 'a', '0', '\t', '\xff', '-'};
const int tokensListSizes[8] = {0, 1, 2, 3, 7, -1, 100000001, 2};

// What a token reader returned: at least one character, no white space.
void tokensCheckToken(const std::string& token, int lengthLimit) {
    FUZZ_CHECK(!token.empty() && token.size() <= size_t(lengthLimit));
    FUZZ_CHECK(token.find_first_of(" \t\r\n") == std::string::npos);
}

// What a line reader returned: never a line feed, never more characters than the line length limit.
void tokensCheckLine(const std::string& line, int lengthLimit) {
    FUZZ_CHECK(line.size() <= size_t(lengthLimit));
    FUZZ_CHECK(line.find('\n') == std::string::npos);
}

void tokensCheckTokens(const std::vector<std::string>& tokens, int size, int lengthLimit) {
    FUZZ_CHECK(tokens.size() == size_t(size));
    for (size_t i = 0; i < tokens.size(); i++)
        tokensCheckToken(tokens[i], lengthLimit);
}

void tokensCheckLines(const std::vector<std::string>& lines, int size, int lengthLimit) {
    FUZZ_CHECK(lines.size() == size_t(size));
    for (size_t i = 0; i < lines.size(); i++)
        tokensCheckLine(lines[i], lengthLimit);
}

// Runs one operation; lastTaken is the last character taken by nextChar or readChar, for unreadChar, and
// resetDone tells whether the stream was reset already.
void tokensRunOperation(InStream& in, unsigned char operation, int& lastTaken, bool& resetDone) {
    const int argument = operation >> 5;
    const std::string ptrn = tokensPatterns[argument];
    const pattern p(ptrn);
    const std::string& name = tokensNames[argument & 3];
    const int size = tokensListSizes[argument];
    const int limit = in.tokenLengthLimit;
    std::string buffer = "left over";
    switch (operation & 31) {
    case 0:
        tokensCheckToken(in.readWord(), limit);
        break;
    case 1:
        tokensCheckToken(in.readToken(), limit);
        break;
    case 2:
        FUZZ_CHECK(p.matches(in.readWord(p, name)));
        break;
    case 3:
        FUZZ_CHECK(p.matches(in.readToken(ptrn, name)));
        break;
    case 4:
        in.readWordTo(buffer);
        tokensCheckToken(buffer, limit);
        break;
    case 5:
        in.readTokenTo(buffer, p, name);
        FUZZ_CHECK(p.matches(buffer));
        break;
    case 6:
        tokensCheckLine(in.readLine(), in.lineLengthLimit);
        break;
    case 7:
        tokensCheckLine(in.readString(), in.lineLengthLimit);
        break;
    case 8:
        FUZZ_CHECK(p.matches(in.readLine(ptrn, name)));
        break;
    case 9:
        in.readLineTo(buffer);
        tokensCheckLine(buffer, in.lineLengthLimit);
        break;
    case 10:
        in.readStringTo(buffer, p, name);
        FUZZ_CHECK(p.matches(buffer));
        break;
    case 11:
        tokensCheckTokens(in.readWords(size), size, limit);
        break;
    case 12:
        tokensCheckTokens(in.readTokens(size, p, name, argument - 3), size, limit);
        break;
    case 13:
        tokensCheckLines(in.readLines(size), size, in.lineLengthLimit);
        break;
    case 14:
        tokensCheckLines(in.readStrings(size, ptrn, name, argument), size, in.lineLengthLimit);
        break;
    case 15:
        in.nextLine();
        break;
    case 16:
        lastTaken = in.readChar();
        break;
    case 17:
        FUZZ_CHECK(in.readChar(tokensCharacters[argument]) == tokensCharacters[argument]);
        break;
    case 18:
        FUZZ_CHECK(in.readSpace() == ' ');
        break;
    case 19:
        in.readEoln();
        break;
    case 20:
        in.eoln();
        break;
    case 21:
        in.seekEoln();
        break;
    case 22:
        in.eof();
        break;
    case 23:
        in.seekEof();
        break;
    case 24:
        in.curChar();
        break;
    case 25:
        in.skipBlanks();
        break;
    case 26:
        lastTaken = in.nextChar();
        break;
    case 27:
        in.unreadChar(char(lastTaken));
        break;
    case 28:
        // skipChar is for a character that curChar has shown to be there.
        if (in.curChar() != EOF_CHAR)
            in.skipChar();
        break;
    case 29:
        in.readEof();
        break;
    case 30:
        // A named file starts again (once: every reopening allocates a new buffer, and repeated ones would
        // only slow the fuzzer); a standard handle refuses.
        if (!resetDone)
            in.reset();
        resetDone = true;
        break;
    default:
        FUZZ_CHECK(in.elementIndex == NO_ELEMENT_INDEX);
        break;
    }
}

InStream& tokensStreamOfMode(TMode mode) {
    return mode == _output ? ouf : mode == _answer ? ans : inf;
}

} // namespace

int main(int argc, char* argv[]) {
    unsigned char header[tokensHeaderLength] = {0};
    for (size_t i = 0; i < tokensHeaderLength; i++) {
        const int c = std::getc(stdin);
        if (c == EOF)
            break;
        header[i] = (unsigned char)c;
    }
    const unsigned char configuration = header[0];
    const int source = configuration & 3;
    const bool strict = (configuration & 4) != 0;
    const int role = (configuration >> 3) & 3;
    const TMode mode = role == 1 ? _output : role == 2 ? _answer : _input;

    InStream* stream = NULL;
    if (source == 0) {
        if (strict) {
            registerValidation();
        } else {
            inf.init(stdin, mode);
        }
        stream = &inf;
    } else {
        const std::string data = fuzzReadAll(stdin);
        const std::string directory = fuzzScratchDir(argc, argv);
        InStream& global = tokensStreamOfMode(mode);
        if (configuration & 64)
            global.fileSizeLimit = 64;
        if (source == 2) {
            global.strict = strict;
            global.mode = mode;
            stream = new InStream(global, data);
        } else {
            const std::string path = directory + (source == 1 ? "/data.txt" : "/missing.txt");
            if (source == 1)
                fuzzWriteFile(path, data);
            else
                std::remove(path.c_str());
            global.init(path, mode);
            global.strict = strict;
            stream = &global;
        }
    }
    if (configuration & 32) {
        stream->tokenLengthLimit = 16;
        stream->lineLengthLimit = 16;
    }

    int lastTaken = 'a';
    bool resetDone = false;
    bool atEnd = false;
    for (int step = 0; step < tokensMaxOperations; step++) {
        tokensRunOperation(*stream, header[1 + step % 8], lastTaken, resetDone);
        if (atEnd)
            break;
        atEnd = stream->eof();
    }
    if (configuration & 128)
        stream->readEof();
    return 0;
}
