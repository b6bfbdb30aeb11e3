// Tokens, words and lines: the text readers of InStream.
#include "streams/token_readers.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace dazezir {

namespace {

struct TokenReaderStopAtBlank {
    bool operator()(char c) const { return __dazezir_isStreamBlank(c); }
};

// The first byte in [from, to) that is a control character, a space or 0xFF (so every byte that may be white
// space or an end mark), or to. Eight bytes go at a time as one 64-bit word (__dazezir_loadEight), tested
// with the borrow trick: in word - 0x21 * ones, a byte below 0x21 gets its top bit set, and in ~word - ones,
// a byte 0xFF does. A borrow can only flag bytes above a flagged one, so the lowest flag marks the first
// such byte.
const char* tokenReaderFindControlOrFF(const char* from, const char* to) {
    const unsigned long long ones = 0x0101010101010101ULL, highBits = 0x8080808080808080ULL;
    for (; to - from >= 8; from += 8) {
        const unsigned long long word = __dazezir_loadEight(from);
        unsigned long long flags = (((word - 0x21 * ones) & ~word) | ((~word - ones) & word)) & highBits;
        if (flags != 0) {
#if defined(__GNUC__)
            return from + (__builtin_ctzll(flags) >> 3);
#else
            while ((flags & 0x80) == 0) {
                flags >>= 8;
                from++;
            }
            return from;
#endif
        }
    }
    for (; from < to; from++) {
        const unsigned char c = static_cast<unsigned char>(*from);
        if (c <= ' ' || c == 0xFF)
            break;
    }
    return from;
}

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
        const int c = Calls::next(r);
        if (c == EOF_CHAR)
            in->quit(_unexpected_eof, "Unexpected end of file - token expected");
        if (__dazezir_isStreamBlank(c))
            in->quit(_pe, "Unexpected white-space - token expected");
        result->clear();
        readRest(r, c);
    }

    // The rest of the token after its first character c.
    template <typename R> void readRest(R* r, int c) {
        typedef __dazezir_ReaderCalls<R> Calls;
        const size_t limit = in->tokenLengthLimit < 0 ? 0 : size_t(in->tokenLengthLimit);
        for (;;) {
            result->push_back(char(c));
            if (result->size() > limit)
                quitOverLimit();
            __dazezir_takeRun(r, TokenReaderStopAtBlank(), limit - result->size(), result);
            c = Calls::next(r);
            if (c == EOF_CHAR || __dazezir_isStreamBlank(c))
                break;
        }
        Calls::unread(r, c);
    }

    // On a standard handle with nothing given back, the rest of the token comes straight from getc, gathered
    // in a small block that goes to result at once. This is what the loop above does through the reader's
    // calls: the handle's end indicator, clear since the first character was read, cannot get set while getc
    // returns characters; nothing is given back meanwhile; and a line feed that ends the token, counted when
    // taken and uncounted when given back, is given back without either.
    void readRest(FileInputStreamReader* r, int c) {
        if (!r->pushedBack.empty()) {
            readRest<FileInputStreamReader>(r, c);
            return;
        }
        const size_t limit = in->tokenLengthLimit < 0 ? 0 : size_t(in->tokenLengthLimit);
        char block[64];
        size_t count = 0;
        for (size_t length = 1;; length++) {
            block[count++] = char(c);
            if (length > limit) {
                result->append(block, count);
                quitOverLimit();
            }
            if (count == sizeof(block)) {
                result->append(block, count);
                count = 0;
            }
            c = FileInputStreamReader::fromGetc(__dazezir_handleGetc(r->file));
            if (c == EOF_CHAR || __dazezir_isStreamBlank(c))
                break;
        }
        result->append(block, count);
        r->pushedBack.push_back(c);
    }

    [[noreturn]] void quitOverLimit() {
        in->quitf(_pe, "Length of token exceeds %d, token is '%s...'", in->tokenLengthLimit,
                  __dazezir_part(*result).c_str());
    }
};

// Reads the text of one line into result from a reader of the exact class R, leaving its line end unread.
// A carriage return belongs to the line end when a line feed follows it; before the end of input it is
// dropped; otherwise it is dropped and the character after it is kept, whatever it is.
struct TokenReaderLine {
    InStream* in;
    std::string* result;
    // Set when the line feed that ends the line was taken too.
    bool lineFeedTaken;

    template <typename R> void operator()(R* r) { readByCharacters(r); }

    // A line that lies whole in the buffer, ended by a line feed, with no carriage return and no end mark in
    // it, is found by the library's memchr, many bytes at a time. On a lenient stream a line feed is a line
    // end, so it is taken here as eoln would take it; the strict line end is left to readEoln.
    void operator()(BufferedFileInputStreamReader* r) {
        if (r->file != NULL && r->bufferPos < r->bufferEnd) {
            const char* const start = r->buffer + r->bufferPos;
            const char* const lineFeed =
                static_cast<const char*>(std::memchr(start, '\n', size_t(r->bufferEnd - r->bufferPos)));
            const int length = lineFeed == NULL ? 0 : int(lineFeed - start);
            if (lineFeed != NULL && length <= r->plainRunEnd() - r->bufferPos && size_t(length) <= limit()) {
                if (length > 0) {
                    result->append(start, size_t(length));
                    in->lastReadLine = r->line;
                }
                r->bufferPos += length;
                if (!in->strict) {
                    r->bufferPos++;
                    r->line++;
                    lineFeedTaken = true;
                }
                return;
            }
        }
        readByCharacters(r);
    }

    // The line length limit, a negative one read as 0.
    size_t limit() const { return in->lineLengthLimit < 0 ? 0 : size_t(in->lineLengthLimit); }

    // Runs are taken at most up to one character past the limit, which is then found over it.
    template <typename R> void readByCharacters(R* r) {
        typedef __dazezir_ReaderCalls<R> Calls;
        for (;;) {
            if (result->size() > limit())
                quitOverLimit();
            if (__dazezir_takeRun(r, TokenReaderStopAtLineEnd(), limit() + 1 - result->size(), result) > 0)
                in->lastReadLine = Calls::line(r);
            if (result->size() > limit())
                quitOverLimit();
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

    [[noreturn]] void quitOverLimit() {
        in->quitf(_pe, "Length of line exceeds %d, line is '%s...'", in->lineLengthLimit,
                  __dazezir_part(*result).c_str());
    }
};

enum TokenReaderKind { TOKEN_READER_TOKEN, TOKEN_READER_LINE };

// The stream's scratch token as the value-returning readers hand it out: a copy, which may not fit in the
// memory left; the scratch token is then released first.
std::string tokenReaderCopy(InStream& in, const char* what) {
    try {
        return in.scratchToken;
    } catch (const std::bad_alloc&) {
        std::string().swap(in.scratchToken);
        streamOutOfMemory(in, what);
    }
}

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

// Most tokens lie whole in the buffer of a named file, the character after them too: such a token is found
// with one scan and copied at once, the buffer position and line moved as reading it character by character
// would move them. Every other case (another reader, a token running to the block end, an end mark, white
// space where a strict token must start, a token over the length limit) is left to the character-level
// reader, after at most the blanks it would skip itself.
const char* __dazezir_readBufferedToken(InStream& in, std::string& result) {
    // A standard handle has the one-getc-at-a-time reader; testing the flag first spares it the type test.
    if (in.standardHandle || in.reader == NULL ||
        __dazezir_exactReaderClass(in.reader) != __dazezir_BUFFERED_FILE_READER)
        return NULL;
    BufferedFileInputStreamReader& r = *static_cast<BufferedFileInputStreamReader*>(in.reader);
    if (r.file == NULL)
        return NULL;
    const char* const buffer = r.buffer;
    const char* const end = buffer + r.bufferEnd;
    const char* p = buffer + r.bufferPos;
    if (!in.strict) {
        int lineFeeds = 0;
        while (p < end && __dazezir_isStreamBlank(*p)) {
            lineFeeds += *p == '\n';
            p++;
        }
        r.line += lineFeeds;
        r.bufferPos = int(p - buffer);
    }
    const char* const start = p;
    for (;; p++) {
        p = tokenReaderFindControlOrFF(p, end);
        if (p == end || __dazezir_isStreamBlank(*p) ||
            (static_cast<unsigned char>(*p) == 0xFF && r.eofMarks[p - buffer]))
            break;
    }
    const size_t length = size_t(p - start);
    if (p == end || length == 0 || in.tokenLengthLimit < 0 || length > size_t(in.tokenLengthLimit))
        return NULL;
    in.lastReadLine = r.line;
    result.clear();
    result.append(start, length);
    r.bufferPos = int(p - buffer);
    return start;
}

DAZEZIR_INLINE void InStream::readWordTo(std::string& result) {
    try {
        if (__dazezir_readBufferedToken(*this, result) != NULL)
            return;
        if (!strict)
            skipBlanks();
        if (reader == NULL) {
            lastReadLine = -1;
            quit(_unexpected_eof, "Unexpected end of file - token expected");
        }
        TokenReaderToken token = {this, &result};
        __dazezir_withExactReader(reader, token);
    } catch (const std::bad_alloc&) {
        std::string().swap(result);
        streamOutOfMemory(*this, "a token");
    }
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
    readWordTo(scratchToken);
    return tokenReaderCopy(*this, "a token");
}

DAZEZIR_INLINE std::string InStream::readToken() {
    return readWord();
}

DAZEZIR_INLINE std::string InStream::readWord(const pattern& p, const std::string& variableName) {
    readWordTo(scratchToken);
    tokenReaderCheckPattern(*this, TOKEN_READER_TOKEN, true, scratchToken, p, variableName);
    return tokenReaderCopy(*this, "a token");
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
    TokenReaderLine line = {this, &result, false};
    try {
        __dazezir_withExactReader(reader, line);
    } catch (const std::bad_alloc&) {
        std::string().swap(result);
        streamOutOfMemory(*this, "a line");
    }
    if (line.lineFeedTaken)
        return;
    if (strict)
        readEoln();
    else
        eoln();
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
    return tokenReaderCopy(*this, "a line");
}

DAZEZIR_INLINE std::string InStream::readLine() {
    return readString();
}

DAZEZIR_INLINE std::string InStream::readString(const pattern& p, const std::string& variableName) {
    readStringTo(scratchToken, p, variableName);
    return tokenReaderCopy(*this, "a line");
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

// Copies raw characters from a reader of the exact class R: runs of the buffered reader's block in bulk,
// every other character through its calls, until size are taken or the reader reports the end.
struct TokenReaderRawChars {
    char* buffer;
    size_t size;
    size_t count;

    template <typename R> void operator()(R* r) {
        typedef __dazezir_ReaderCalls<R> Calls;
        while (count < size) {
            if (takeBlockRun(r))
                continue;
            const int c = Calls::next(r);
            if (c == EOF_CHAR)
                return;
            buffer[count++] = char(c);
        }
    }

    template <typename R> bool takeBlockRun(R*) { return false; }

    // The block's bytes from bufferPos up to its end, the first end mark or the room left, whichever comes
    // first, copied with memcpy. An end mark sits only on a byte 0xFF (see takeRun), so only those bytes are
    // looked at; the line feeds taken are counted as takeRun counts them.
    bool takeBlockRun(BufferedFileInputStreamReader* r) {
        if (r->bufferPos >= r->bufferEnd)
            return false;
        const char* const start = r->buffer + r->bufferPos;
        const char* const limit = start + std::min(size_t(r->bufferEnd - r->bufferPos), size - count);
        const char* stop = start;
        for (;;) {
            const void* const mark = std::memchr(stop, 0xFF, size_t(limit - stop));
            stop = mark == NULL ? limit : static_cast<const char*>(mark);
            if (stop == limit || r->eofMarks[stop - r->buffer])
                break;
            stop++;
        }
        const size_t taken = size_t(stop - start);
        std::memcpy(buffer + count, start, taken);
        r->line += int(std::count(start, stop, '\n'));
        r->bufferPos += int(taken);
        count += taken;
        return taken > 0;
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
