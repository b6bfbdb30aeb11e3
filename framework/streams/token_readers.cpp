// Tokens, words and lines: the text readers of InStream.
#include "streams/token_readers.h"

#include <new>

namespace dazezir {

namespace {

// The token length limit of a stream as the readers apply it.
DAZEZIR_INLINE size_t tokenReaderLimit(const InStream& in) {
    return in.tokenLengthLimit < 0 ? 0 : size_t(in.tokenLengthLimit);
}

// Reads one token into result from a reader of the exact class R (see readTokenInto); when inPlace is not
// NULL, it tells where to read the token's characters soonest (see readerTakeTokenText).
struct TokenReaderToken {
    InStream* in;
    std::string* result;
    TokenText* inPlace;
    const char* endOfFileMessage;

    template <typename R> void operator()(R* r) {
        typedef __dazezir_ReaderCalls<R> Calls;
        if (!in->strict) {
            readerSkipBlanks(r);
            if (endOfFileMessage != NULL && Calls::cur(r) == EOF_CHAR)
                in->quit(_unexpected_eof, endOfFileMessage);
        }
        in->lastReadLine = Calls::line(r);
        const size_t limit = tokenReaderLimit(*in);
        const TokenTake taken = inPlace == NULL ? readerTakeToken(r, *result, limit)
                                                : readerTakeTokenText(r, *result, limit, *inPlace);
        switch (taken) {
        case TOKEN_TAKEN:
            return;
        case TOKEN_NONE_AT_END:
            in->quit(_unexpected_eof, "Unexpected end of file - token expected");
        case TOKEN_NONE_AT_BLANK:
            in->quit(_pe, "Unexpected white-space - token expected");
        case TOKEN_OVER_LIMIT:
            in->quitf(_pe, "Length of token exceeds %d, token is '%s...'", in->tokenLengthLimit,
                      __dazezir_part(*result).c_str());
        }
    }
};

// Reads the text of one line into result from a reader of the exact class R; on a lenient stream its line
// end is taken too. A line with text is reported on the line it starts on.
struct TokenReaderLine {
    InStream* in;
    std::string* result;

    template <typename R> void operator()(R* r) {
        const int line = __dazezir_ReaderCalls<R>::line(r);
        const size_t limit = in->lineLengthLimit < 0 ? 0 : size_t(in->lineLengthLimit);
        const bool whole = readerTakeLine(r, *result, limit, !in->strict);
        if (!result->empty())
            in->lastReadLine = line;
        if (!whole)
            quitOverLimit();
    }

    [[noreturn]] void quitOverLimit() {
        in->quitf(_pe, "Length of line exceeds %d, line is '%s...'", in->lineLengthLimit,
                  __dazezir_part(*result).c_str());
    }
};

enum TokenReaderKind { TOKEN_READER_TOKEN, TOKEN_READER_LINE };

// A token or line as the value-returning readers hand it out: a copy, which may not fit in the memory left;
// the scratch token is then released first.
DAZEZIR_INLINE std::string tokenReaderCopy(InStream& in, const TokenText& text, const char* what) {
    try {
        return text.str();
    } catch (const std::bad_alloc&) {
        std::string().swap(in.scratchToken);
        streamOutOfMemory(in, what);
    }
}

// Ends with _wa on the stream when text does not match the pattern. The element number is shown when
// mayShowIndex and a list form is reading.
DAZEZIR_INLINE void tokenReaderCheckPattern(InStream& in, TokenReaderKind kind, bool mayShowIndex,
                                            const std::string& text, const pattern& p,
                                            const std::string& name) {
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
DAZEZIR_INLINE std::vector<std::string> tokenReaderList(InStream& in, const char* operation,
                                                        TokenReaderKind kind, int size, int indexBase,
                                                        const pattern* p, const std::string& name) {
    return in.__dazezir_readList<std::string>(
        operation, size, indexBase, kind == TOKEN_READER_TOKEN, [&]() -> std::string {
            if (kind == TOKEN_READER_TOKEN)
                return p == NULL ? in.readWord() : in.readWord(*p, name);
            return p == NULL ? in.readLine() : in.readLine(*p, name);
        });
}

// The shortcut of the value-returning token and number reads on a buffered file reader: where the blanks
// before the token (on a lenient stream) and the token itself lie whole in the block, the reader's own runs
// take them under TokenReaderToken's rules (the line noted after the blanks, the length limit, the copy into
// result) without its class dispatch. Anything else (a block's end, the end of input, white space where a
// strict stream wants a token, a token over the limit) is left to TokenReaderToken, from where this stopped.
DAZEZIR_INLINE bool tokenReaderTakeInBlock(InStream& in, std::string& result, TokenText& text) {
    BufferedFileInputStreamReader* const r = __dazezir_asBufferedReader(in.reader);
    if (r == NULL || (!in.strict && !r->takeBlankRun()))
        return false;
    const int line = r->BufferedFileInputStreamReader::getLine();
    if (!readerTakeTokenInPlace(r, result, tokenReaderLimit(in), text))
        return false;
    in.lastReadLine = line;
    return true;
}

// readTokenInto, and readTokenText when inPlace is not NULL.
DAZEZIR_INLINE void tokenReaderRead(InStream& in, std::string& result, TokenText* inPlace,
                                    const char* endOfFileMessage) {
    if (in.reader == NULL) {
        if (!in.strict && endOfFileMessage != NULL)
            in.quit(_unexpected_eof, endOfFileMessage);
        in.lastReadLine = -1;
        in.quit(_unexpected_eof, "Unexpected end of file - token expected");
    }
    TokenReaderToken token = {&in, &result, inPlace, endOfFileMessage};
    try {
        if (inPlace == NULL || !tokenReaderTakeInBlock(in, result, *inPlace))
            __dazezir_withExactReader(in.reader, token);
    } catch (const std::bad_alloc&) {
        std::string().swap(result);
        streamOutOfMemory(in, "a token");
    }
}

} // namespace

DAZEZIR_INLINE void readTokenInto(InStream& in, std::string& result, const char* endOfFileMessage) {
    tokenReaderRead(in, result, NULL, endOfFileMessage);
}

DAZEZIR_INLINE TokenText readTokenText(InStream& in, const char* endOfFileMessage) {
    TokenText text(in.scratchToken);
    tokenReaderRead(in, in.scratchToken, &text, endOfFileMessage);
    return text;
}

DAZEZIR_INLINE void InStream::readWordTo(std::string& result) {
    readTokenInto(*this, result, NULL);
}

DAZEZIR_INLINE void InStream::readTokenTo(std::string& result) {
    readWordTo(result);
}

DAZEZIR_INLINE void InStream::readWordTo(std::string& result, const pattern& p,
                                         const std::string& variableName) {
    readWordTo(result);
    tokenReaderCheckPattern(*this, TOKEN_READER_TOKEN, false, result, p, variableName);
}

DAZEZIR_INLINE void InStream::readTokenTo(std::string& result, const pattern& p,
                                          const std::string& variableName) {
    readWordTo(result, p, variableName);
}

DAZEZIR_INLINE void InStream::readWordTo(std::string& result, const std::string& ptrn,
                                         const std::string& variableName) {
    readWordTo(result, pattern(ptrn), variableName);
}

DAZEZIR_INLINE void InStream::readTokenTo(std::string& result, const std::string& ptrn,
                                          const std::string& variableName) {
    readWordTo(result, pattern(ptrn), variableName);
}

DAZEZIR_INLINE std::string InStream::readWord() {
    return tokenReaderCopy(*this, readTokenText(*this, NULL), "a token");
}

DAZEZIR_INLINE std::string InStream::readToken() {
    return readWord();
}

DAZEZIR_INLINE std::string InStream::readWord(const pattern& p, const std::string& variableName) {
    readWordTo(scratchToken);
    tokenReaderCheckPattern(*this, TOKEN_READER_TOKEN, true, scratchToken, p, variableName);
    return tokenReaderCopy(*this, scratchToken, "a token");
}

DAZEZIR_INLINE std::string InStream::readToken(const pattern& p, const std::string& variableName) {
    return readWord(p, variableName);
}

DAZEZIR_INLINE std::string InStream::readWord(const std::string& ptrn, const std::string& variableName) {
    return readWord(pattern(ptrn), variableName);
}

DAZEZIR_INLINE std::string InStream::readToken(const std::string& ptrn, const std::string& variableName) {
    return readWord(pattern(ptrn), variableName);
}

DAZEZIR_INLINE std::vector<std::string> InStream::readWords(int size, int indexBase) {
    return tokenReaderList(*this, "readWords", TOKEN_READER_TOKEN, size, indexBase, NULL, "");
}

DAZEZIR_INLINE std::vector<std::string> InStream::readTokens(int size, int indexBase) {
    return tokenReaderList(*this, "readTokens", TOKEN_READER_TOKEN, size, indexBase, NULL, "");
}

DAZEZIR_INLINE std::vector<std::string> InStream::readWords(int size, const pattern& p,
                                                            const std::string& variablesName, int indexBase) {
    return tokenReaderList(*this, "readWords", TOKEN_READER_TOKEN, size, indexBase, &p, variablesName);
}

DAZEZIR_INLINE std::vector<std::string>
InStream::readTokens(int size, const pattern& p, const std::string& variablesName, int indexBase) {
    return tokenReaderList(*this, "readTokens", TOKEN_READER_TOKEN, size, indexBase, &p, variablesName);
}

// The pattern is built before the size is checked, so an illegal pattern fails first.
DAZEZIR_INLINE std::vector<std::string> InStream::readWords(int size, const std::string& ptrn,
                                                            const std::string& variablesName, int indexBase) {
    const pattern p(ptrn);
    return tokenReaderList(*this, "readWords", TOKEN_READER_TOKEN, size, indexBase, &p, variablesName);
}

DAZEZIR_INLINE std::vector<std::string>
InStream::readTokens(int size, const std::string& ptrn, const std::string& variablesName, int indexBase) {
    const pattern p(ptrn);
    return tokenReaderList(*this, "readTokens", TOKEN_READER_TOKEN, size, indexBase, &p, variablesName);
}

DAZEZIR_INLINE void InStream::readStringTo(std::string& result) {
    if (reader == NULL)
        quit(_pe, "Expected line");
    result.clear();
    TokenReaderLine line = {this, &result};
    try {
        __dazezir_withExactReader(reader, line);
    } catch (const std::bad_alloc&) {
        std::string().swap(result);
        streamOutOfMemory(*this, "a line");
    }
    if (strict)
        readEoln();
}

DAZEZIR_INLINE void InStream::readLineTo(std::string& result) {
    readStringTo(result);
}

DAZEZIR_INLINE void InStream::readStringTo(std::string& result, const pattern& p,
                                           const std::string& variableName) {
    readStringTo(result);
    tokenReaderCheckPattern(*this, TOKEN_READER_LINE, true, result, p, variableName);
}

DAZEZIR_INLINE void InStream::readLineTo(std::string& result, const pattern& p,
                                         const std::string& variableName) {
    readStringTo(result, p, variableName);
}

DAZEZIR_INLINE void InStream::readStringTo(std::string& result, const std::string& ptrn,
                                           const std::string& variableName) {
    readStringTo(result, pattern(ptrn), variableName);
}

DAZEZIR_INLINE void InStream::readLineTo(std::string& result, const std::string& ptrn,
                                         const std::string& variableName) {
    readStringTo(result, pattern(ptrn), variableName);
}

DAZEZIR_INLINE std::string InStream::readString() {
    readStringTo(scratchToken);
    return tokenReaderCopy(*this, scratchToken, "a line");
}

DAZEZIR_INLINE std::string InStream::readLine() {
    return readString();
}

DAZEZIR_INLINE std::string InStream::readString(const pattern& p, const std::string& variableName) {
    readStringTo(scratchToken, p, variableName);
    return tokenReaderCopy(*this, scratchToken, "a line");
}

DAZEZIR_INLINE std::string InStream::readLine(const pattern& p, const std::string& variableName) {
    return readString(p, variableName);
}

DAZEZIR_INLINE std::string InStream::readString(const std::string& ptrn, const std::string& variableName) {
    return readString(pattern(ptrn), variableName);
}

DAZEZIR_INLINE std::string InStream::readLine(const std::string& ptrn, const std::string& variableName) {
    return readString(pattern(ptrn), variableName);
}

DAZEZIR_INLINE std::vector<std::string> InStream::readStrings(int size, int indexBase) {
    return tokenReaderList(*this, "readStrings", TOKEN_READER_LINE, size, indexBase, NULL, "");
}

DAZEZIR_INLINE std::vector<std::string> InStream::readLines(int size, int indexBase) {
    return tokenReaderList(*this, "readLines", TOKEN_READER_LINE, size, indexBase, NULL, "");
}

DAZEZIR_INLINE std::vector<std::string>
InStream::readStrings(int size, const pattern& p, const std::string& variableName, int indexBase) {
    return tokenReaderList(*this, "readStrings", TOKEN_READER_LINE, size, indexBase, &p, variableName);
}

DAZEZIR_INLINE std::vector<std::string> InStream::readLines(int size, const pattern& p,
                                                            const std::string& variableName, int indexBase) {
    return tokenReaderList(*this, "readLines", TOKEN_READER_LINE, size, indexBase, &p, variableName);
}

DAZEZIR_INLINE std::vector<std::string>
InStream::readStrings(int size, const std::string& ptrn, const std::string& variableName, int indexBase) {
    const pattern p(ptrn);
    return tokenReaderList(*this, "readStrings", TOKEN_READER_LINE, size, indexBase, &p, variableName);
}

DAZEZIR_INLINE std::vector<std::string> InStream::readLines(int size, const std::string& ptrn,
                                                            const std::string& variableName, int indexBase) {
    const pattern p(ptrn);
    return tokenReaderList(*this, "readLines", TOKEN_READER_LINE, size, indexBase, &p, variableName);
}

DAZEZIR_INLINE void InStream::nextLine() {
    readStringTo(scratchToken);
}

namespace {

// Copies raw characters from a reader of the exact class R: its raw runs in bulk, every other character
// through its calls, until size are taken or the reader reports the end.
struct TokenReaderRawChars {
    char* buffer;
    size_t size;
    size_t count;

    template <typename R> void operator()(R* r) {
        typedef __dazezir_ReaderCalls<R> Calls;
        while (count < size) {
            const size_t taken = r->takeRawRun(buffer + count, size - count);
            count += taken;
            if (taken > 0)
                continue;
            const int c = Calls::next(r);
            if (c == EOF_CHAR)
                return;
            buffer[count++] = char(c);
        }
    }
};

} // namespace

DAZEZIR_INLINE size_t InStream::readChars(char* buffer, size_t size) {
    TokenReaderRawChars copy = {buffer, size, 0};
    if (reader != NULL)
        __dazezir_withExactReader(reader, copy);
    return copy.count;
}

} // namespace dazezir
