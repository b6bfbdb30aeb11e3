// Tokens, words and lines: the text readers of InStream.
#include "streams/token_readers.h"

#include <limits>

namespace {

struct TokenReaderStopAtBlank {
    bool operator()(char c) const { return __dazezir_isStreamBlank(c); }
};

struct TokenReaderStopAtLineEnd {
    bool operator()(char c) const { return c == '\n' || c == '\r'; }
};

// Reads one token into result from a reader of the exact class R (white space before it already skipped
// on a lenient stream). Runs of token characters in the buffer go in bulk, never past the length limit; the
// character that ends the token is given back.
struct TokenReaderToken {
    InStream* in;
    std::string* result;

    template <typename R> void operator()(R* r) {
        typedef __dazezir_ReaderCalls<R> Calls;
        in->lastReadLine = Calls::line(r);
        int c = Calls::next(r);
        if (c == EOF_CHAR)
            in->quit(_unexpected_eof, "Unexpected end of file - token expected");
        if (__dazezir_isStreamBlank(c))
            in->quit(_pe, "Unexpected white-space - token expected");
        result->clear();
        const size_t limit = in->tokenLengthLimit < 0 ? 0 : size_t(in->tokenLengthLimit);
        for (;;) {
            result->push_back(char(c));
            if (result->size() > limit)
                in->quitf(_pe, "Length of token exceeds %d, token is '%s...'", in->tokenLengthLimit,
                          __dazezir_part(*result).c_str());
            __dazezir_takeRun(r, TokenReaderStopAtBlank(), limit - result->size(), result);
            c = Calls::next(r);
            if (c == EOF_CHAR || __dazezir_isStreamBlank(c))
                break;
        }
        Calls::unread(r, c);
    }
};

// Reads the text of one line into result from a reader of the exact class R, leaving its line end unread.
// A carriage return belongs to the line end when a line feed follows it; before the end of input it is
// dropped; otherwise it is dropped and the character after it is kept, whatever it is.
struct TokenReaderLine {
    InStream* in;
    std::string* result;

    template <typename R> void operator()(R* r) {
        typedef __dazezir_ReaderCalls<R> Calls;
        for (;;) {
            if (__dazezir_takeRun(r, TokenReaderStopAtLineEnd(), std::numeric_limits<size_t>::max(), result) >
                0)
                in->lastReadLine = Calls::line(r);
            const int c = Calls::cur(r);
            if (c == '\n' || c == EOF_CHAR)
                return;
            if (c == '\r') {
                Calls::next(r);
                const int d = Calls::cur(r);
                if (d == '\n') {
                    Calls::unread(r, '\r');
                    return;
                }
                if (d == EOF_CHAR)
                    return;
            }
            in->lastReadLine = Calls::line(r);
            result->push_back(char(Calls::next(r)));
        }
    }
};

enum TokenReaderKind { TOKEN_READER_TOKEN, TOKEN_READER_LINE };

// Ends with _wa on the stream when text does not match the pattern. The element number is shown when
// mayShowIndex and a list form is reading.
void tokenReaderCheckPattern(InStream& in, TokenReaderKind kind, bool mayShowIndex, const std::string& text,
                             const pattern& p, const std::string& name) {
    if (p.matches(text))
        return;
    const std::string kindName = kind == TOKEN_READER_TOKEN ? "Token" : "Line";
    const std::string quotedText = "\"" + __dazezir_part(text) + "\"";
    const std::string tail = "doesn't correspond to pattern \"" + p.src() + "\"";
    std::string message;
    if (mayShowIndex && in.elementIndex != NO_ELEMENT_INDEX) {
        const std::string number = vtos(in.elementIndex);
        if (name.empty())
            message = kindName + " element [index=" + number + "] equals to " + quotedText + " " + tail;
        else
            message =
                kindName + " element " + name + "[" + number + "] equals to " + quotedText + ", " + tail;
    } else if (name.empty()) {
        message = kindName + " " + quotedText + " " + tail;
    } else {
        const std::string head = kind == TOKEN_READER_TOKEN ? "Token parameter [name=" : "Line [name=";
        message = head + name + "] equals to " + quotedText + ", " + tail;
    }
    in.quits(_wa, message);
}

// The list forms: size elements read with the value-returning single form (with the pattern and name when
// p is not NULL); tokens on a strict stream are separated by exactly one space.
std::vector<std::string> tokenReaderList(InStream& in, const char* operation, TokenReaderKind kind, int size,
                                         int indexBase, const pattern* p, const std::string& name) {
    return in.__dazezir_readList<std::string>(
        operation, size, indexBase, kind == TOKEN_READER_TOKEN, [&]() -> std::string {
            if (kind == TOKEN_READER_TOKEN)
                return p == NULL ? in.readWord() : in.readWord(*p, name);
            return p == NULL ? in.readLine() : in.readLine(*p, name);
        });
}

} // namespace

void InStream::readWordTo(std::string& result) {
    if (!strict)
        skipBlanks();
    if (reader == NULL) {
        lastReadLine = -1;
        quit(_unexpected_eof, "Unexpected end of file - token expected");
    }
    TokenReaderToken token = {this, &result};
    __dazezir_withExactReader(reader, token);
}

void InStream::readTokenTo(std::string& result) {
    readWordTo(result);
}

void InStream::readWordTo(std::string& result, const pattern& p, const std::string& variableName) {
    readWordTo(result);
    tokenReaderCheckPattern(*this, TOKEN_READER_TOKEN, false, result, p, variableName);
}

void InStream::readTokenTo(std::string& result, const pattern& p, const std::string& variableName) {
    readWordTo(result, p, variableName);
}

void InStream::readWordTo(std::string& result, const std::string& ptrn, const std::string& variableName) {
    readWordTo(result, pattern(ptrn), variableName);
}

void InStream::readTokenTo(std::string& result, const std::string& ptrn, const std::string& variableName) {
    readWordTo(result, pattern(ptrn), variableName);
}

std::string InStream::readWord() {
    readWordTo(scratchToken);
    return scratchToken;
}

std::string InStream::readToken() {
    return readWord();
}

std::string InStream::readWord(const pattern& p, const std::string& variableName) {
    readWordTo(scratchToken);
    tokenReaderCheckPattern(*this, TOKEN_READER_TOKEN, true, scratchToken, p, variableName);
    return scratchToken;
}

std::string InStream::readToken(const pattern& p, const std::string& variableName) {
    return readWord(p, variableName);
}

std::string InStream::readWord(const std::string& ptrn, const std::string& variableName) {
    return readWord(pattern(ptrn), variableName);
}

std::string InStream::readToken(const std::string& ptrn, const std::string& variableName) {
    return readWord(pattern(ptrn), variableName);
}

std::vector<std::string> InStream::readWords(int size, int indexBase) {
    return tokenReaderList(*this, "readWords", TOKEN_READER_TOKEN, size, indexBase, NULL, "");
}

std::vector<std::string> InStream::readTokens(int size, int indexBase) {
    return tokenReaderList(*this, "readTokens", TOKEN_READER_TOKEN, size, indexBase, NULL, "");
}

std::vector<std::string> InStream::readWords(int size, const pattern& p, const std::string& variablesName,
                                             int indexBase) {
    return tokenReaderList(*this, "readWords", TOKEN_READER_TOKEN, size, indexBase, &p, variablesName);
}

std::vector<std::string> InStream::readTokens(int size, const pattern& p, const std::string& variablesName,
                                              int indexBase) {
    return tokenReaderList(*this, "readTokens", TOKEN_READER_TOKEN, size, indexBase, &p, variablesName);
}

// The pattern is built before the size is checked, so an illegal pattern fails first.
std::vector<std::string> InStream::readWords(int size, const std::string& ptrn,
                                             const std::string& variablesName, int indexBase) {
    const pattern p(ptrn);
    return tokenReaderList(*this, "readWords", TOKEN_READER_TOKEN, size, indexBase, &p, variablesName);
}

std::vector<std::string> InStream::readTokens(int size, const std::string& ptrn,
                                              const std::string& variablesName, int indexBase) {
    const pattern p(ptrn);
    return tokenReaderList(*this, "readTokens", TOKEN_READER_TOKEN, size, indexBase, &p, variablesName);
}

void InStream::readStringTo(std::string& result) {
    if (reader == NULL)
        quit(_pe, "Expected line");
    result.clear();
    TokenReaderLine line = {this, &result};
    __dazezir_withExactReader(reader, line);
    if (strict)
        readEoln();
    else
        eoln();
}

void InStream::readLineTo(std::string& result) {
    readStringTo(result);
}

void InStream::readStringTo(std::string& result, const pattern& p, const std::string& variableName) {
    readStringTo(result);
    tokenReaderCheckPattern(*this, TOKEN_READER_LINE, true, result, p, variableName);
}

void InStream::readLineTo(std::string& result, const pattern& p, const std::string& variableName) {
    readStringTo(result, p, variableName);
}

void InStream::readStringTo(std::string& result, const std::string& ptrn, const std::string& variableName) {
    readStringTo(result, pattern(ptrn), variableName);
}

void InStream::readLineTo(std::string& result, const std::string& ptrn, const std::string& variableName) {
    readStringTo(result, pattern(ptrn), variableName);
}

std::string InStream::readString() {
    readStringTo(scratchToken);
    return scratchToken;
}

std::string InStream::readLine() {
    return readString();
}

std::string InStream::readString(const pattern& p, const std::string& variableName) {
    readStringTo(scratchToken, p, variableName);
    return scratchToken;
}

std::string InStream::readLine(const pattern& p, const std::string& variableName) {
    return readString(p, variableName);
}

std::string InStream::readString(const std::string& ptrn, const std::string& variableName) {
    return readString(pattern(ptrn), variableName);
}

std::string InStream::readLine(const std::string& ptrn, const std::string& variableName) {
    return readString(pattern(ptrn), variableName);
}

std::vector<std::string> InStream::readStrings(int size, int indexBase) {
    return tokenReaderList(*this, "readStrings", TOKEN_READER_LINE, size, indexBase, NULL, "");
}

std::vector<std::string> InStream::readLines(int size, int indexBase) {
    return tokenReaderList(*this, "readLines", TOKEN_READER_LINE, size, indexBase, NULL, "");
}

std::vector<std::string> InStream::readStrings(int size, const pattern& p, const std::string& variableName,
                                               int indexBase) {
    return tokenReaderList(*this, "readStrings", TOKEN_READER_LINE, size, indexBase, &p, variableName);
}

std::vector<std::string> InStream::readLines(int size, const pattern& p, const std::string& variableName,
                                             int indexBase) {
    return tokenReaderList(*this, "readLines", TOKEN_READER_LINE, size, indexBase, &p, variableName);
}

std::vector<std::string> InStream::readStrings(int size, const std::string& ptrn,
                                               const std::string& variableName, int indexBase) {
    const pattern p(ptrn);
    return tokenReaderList(*this, "readStrings", TOKEN_READER_LINE, size, indexBase, &p, variableName);
}

std::vector<std::string> InStream::readLines(int size, const std::string& ptrn,
                                             const std::string& variableName, int indexBase) {
    const pattern p(ptrn);
    return tokenReaderList(*this, "readLines", TOKEN_READER_LINE, size, indexBase, &p, variableName);
}

void InStream::nextLine() {
    readStringTo(scratchToken);
}
