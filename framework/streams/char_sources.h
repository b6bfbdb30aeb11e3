// Character sources: the readers behind every input stream, over a standard handle (one getc at a time),
// a named file (block reads into an own buffer) or a string. They hand out characters, take back given-back
// ones, count lines and report the end of input as EOF_CHAR; and they alone move their read position, line
// count and end marks: the stream's token, number and line readers ask them for whole runs of blanks, whole
// tokens and whole lines (readerSkipBlanks, readerTakeToken, readerTakeLine below).
#ifndef DAZEZIR_STREAMS_CHAR_SOURCES_H
#define DAZEZIR_STREAMS_CHAR_SOURCES_H

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "text/compiler.h"
#include "text/token_text.h"

namespace dazezir {

// The value a reader returns when no character is left.
const int EOF_CHAR = 255;

// White space for a stream: tab, line feed, carriage return and space; nothing else (not EOF_CHAR). One
// shift of a mask with the four bits set (a negative c is a large unsigned value).
inline bool __dazezir_isStreamBlank(int c) {
    return static_cast<unsigned>(c) <= ' ' &&
           ((1ULL << ' ' | 1ULL << '\t' | 1ULL << '\n' | 1ULL << '\r') >> c & 1) != 0;
}

// What readerTakeToken found.
enum TokenTake {
    TOKEN_TAKEN,         // a token, ended by white space or the end of input, which stay unread
    TOKEN_NONE_AT_END,   // no token: the input is at its end
    TOKEN_NONE_AT_BLANK, // no token: white space is next
    TOKEN_OVER_LIMIT     // a token longer than the limit, of which the first limit + 1 characters were taken
};

class InputStreamReader {
public:
    // The next character, not taken; EOF_CHAR at the end of input.
    virtual int curChar() = 0;
    // Takes the next character and returns it; at the end returns EOF_CHAR and takes nothing.
    virtual int nextChar() = 0;
    // Takes the next character; only right after curChar returned something other than EOF_CHAR.
    virtual void skipChar() = 0;
    // Gives c back: the next read returns it (c may be EOF_CHAR or differ from what was taken).
    virtual void unreadChar(int c) = 0;
    // A text naming the source, for messages.
    virtual std::string getName() = 0;
    // Whether no character is left.
    virtual bool eof() = 0;
    // Releases the source.
    virtual void close() = 0;
    // The current line number, or -1 for a reader that does not count lines.
    virtual int getLine() = 0;
    virtual ~InputStreamReader() {}

    // The bulk runs: what a reader class adds to the shared operations readerTakeToken and readerTakeLine,
    // which apply every rule (the length limit, the line count, what stays unread). Each run takes at once
    // what the class can take without a call per character, and stops before any character the shared
    // operation must look at itself. A class defines its own runs with the same names (they are not
    // virtual: the operations are instantiated for the exact class); the base class takes nothing in bulk.
    //
    // Appends to out at most room characters that are neither white space nor the end of input; true when
    // it stopped at white space or the end of input, which is next.
    bool takeTokenRun(std::string&, size_t) { return false; }
    // Appends to out at most room characters that are neither a line feed, a carriage return nor the end of
    // input.
    void takeLineRun(std::string&, size_t) {}
    // Copies at most room characters before the end of input to out, counting the line feeds; returns how
    // many.
    size_t takeRawRun(char*, size_t) { return 0; }
    // Takes the token that is next where it lies, when the class holds it whole (ended by white space or
    // the end of input, which stay unread) and it is 1 to room characters long; otherwise takes nothing and
    // returns false.
    bool takeTokenInPlace(TokenText&, size_t) { return false; }
    // Takes white space, counting the line feeds; true when it stopped at a character that is not white
    // space, false when the shared operation must go on.
    bool takeBlankRun() { return false; }
};

// Reads a standard handle one getc at a time, so it never waits for more than the next character.
// A byte 0xFF reads as the signed value -1, as the other readers read it; only the end of the handle is
// EOF_CHAR.
class FileInputStreamReader : public InputStreamReader {
public:
    FileInputStreamReader(std::FILE* file, const std::string& name);

    // What a reader returns for the value getc returned: EOF_CHAR at the end, otherwise the byte as a signed
    // char. Every path that calls getc on the handle itself goes through it, and pushedBack holds only such
    // values.
    static int fromGetc(int c) { return c == EOF ? EOF_CHAR : c >= 128 ? c - 256 : c; }

    int curChar();
    int nextChar();
    void skipChar();
    void unreadChar(int c);
    std::string getName();
    bool eof();
    void close();
    int getLine();

    // The given-back token characters, then those straight from getc, gathered in a small block.
    bool takeTokenRun(std::string& out, size_t room);

    std::FILE* file;
    std::string name;
    int line;
    std::vector<int> pushedBack;

private:
    int takeOne();
};

// One byte of a handle, as getc returns it, and the handle's end-of-file indicator, as feof tells it. The
// framework is single-threaded, so where the C library offers the forms that skip the handle's lock (a test
// and an index into the handle's buffer instead of a call) they are used; elsewhere the standard calls.
inline int __dazezir_handleGetc(std::FILE* file) {
#if defined(__GLIBC__) || defined(__APPLE__)
    return getc_unlocked(file);
#else
    return std::getc(file);
#endif
}

inline bool __dazezir_handleAtEnd(std::FILE* file) {
#if defined(__GLIBC__)
    return feof_unlocked(file) != 0;
#else
    return std::feof(file) != 0;
#endif
}

// The character accesses of the handle reader are defined here, so that the stream's hot loops, which call
// them without virtual dispatch, compile them inline.
inline int FileInputStreamReader::takeOne() {
    if (!pushedBack.empty()) {
        const int c = pushedBack.back();
        pushedBack.pop_back();
        return c;
    }
    return fromGetc(__dazezir_handleGetc(file));
}

// The end-of-file indicator is tested before the given-back characters: once a read has met the end of the
// handle, every read reports the end. A closed reader (file NULL) reads as ended too.
inline int FileInputStreamReader::curChar() {
    if (file == NULL || __dazezir_handleAtEnd(file))
        return EOF_CHAR;
    const int c = takeOne();
    pushedBack.push_back(c);
    return c;
}

inline int FileInputStreamReader::nextChar() {
    if (file == NULL || __dazezir_handleAtEnd(file))
        return EOF_CHAR;
    const int c = takeOne();
    if (c == '\n')
        line++;
    return c;
}

inline void FileInputStreamReader::skipChar() {
    if (file == NULL && pushedBack.empty())
        return;
    if (takeOne() == '\n')
        line++;
}

inline void FileInputStreamReader::unreadChar(int c) {
    if (c == '\n')
        line--;
    pushedBack.push_back(c);
}

inline int FileInputStreamReader::getLine() {
    return line;
}

// Looks at the next character without taking it, so that an end given back stays given back.
inline bool FileInputStreamReader::eof() {
    return curChar() == EOF_CHAR;
}

// The end-of-file indicator, clear when the run starts, cannot get set while getc returns characters; the
// character that ends the run is given back, and a line feed among them, never counted, is not uncounted.
inline bool FileInputStreamReader::takeTokenRun(std::string& out, size_t room) {
    if (file == NULL || __dazezir_handleAtEnd(file))
        return false;
    for (; !pushedBack.empty(); pushedBack.pop_back(), room--) {
        const int c = pushedBack.back();
        if (c == EOF_CHAR || __dazezir_isStreamBlank(c))
            return true;
        if (room == 0)
            return false;
        out.push_back(char(c));
    }
    char block[64];
    size_t count = 0;
    bool ended = false;
    for (; room > 0; room--) {
        const int c = fromGetc(__dazezir_handleGetc(file));
        if (c == EOF_CHAR || __dazezir_isStreamBlank(c)) {
            pushedBack.push_back(c);
            ended = true;
            break;
        }
        block[count++] = char(c);
        if (count == sizeof(block)) {
            out.append(block, count);
            count = 0;
        }
    }
    out.append(block, count);
    return ended;
}

// The eight bytes at text as one 64-bit word, the first one in the low byte whatever the machine's byte
// order; written out byte by byte, which compilers turn into one load where the byte order allows. The
// word-at-a-time scans of tokens and digits read through it.
inline unsigned long long __dazezir_loadEight(const char* text) {
    const unsigned char* const b = reinterpret_cast<const unsigned char*>(text);
    return (unsigned long long)b[0] | (unsigned long long)b[1] << 8 | (unsigned long long)b[2] << 16 |
           (unsigned long long)b[3] << 24 | (unsigned long long)b[4] << 32 | (unsigned long long)b[5] << 40 |
           (unsigned long long)b[6] << 48 | (unsigned long long)b[7] << 56;
}

// The first byte in [from, to) that is a control character, a space or 0xFF (so every byte that may be white
// space or an end mark), or to. Eight bytes go at a time as one 64-bit word (__dazezir_loadEight), tested
// with the borrow trick: in word - 0x21 * ones, a byte below 0x21 gets its top bit set, and in ~word - ones,
// a byte 0xFF does. A borrow can only flag bytes above a flagged one, so the lowest flag marks the first
// such byte.
inline const char* __dazezir_findControlOrFF(const char* from, const char* to) {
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

// The number of line feeds in [from, to). Eight bytes go at a time: in a word x ^ (0x0A * ones), a byte is
// zero exactly where a line feed was, and ~(((y & low7) + low7) | y | low7) sets the top bit of exactly the
// zero bytes of y (no carry crosses a byte); a multiplication adds those bits up in the top byte.
inline int __dazezir_countLineFeeds(const char* from, const char* to) {
    const unsigned long long ones = 0x0101010101010101ULL, low7 = 0x7F7F7F7F7F7F7F7FULL;
    int count = 0;
    for (; to - from >= 8; from += 8) {
        const unsigned long long y = __dazezir_loadEight(from) ^ (0x0A * ones);
        const unsigned long long zeros = ~(((y & low7) + low7) | y | low7);
        count += int(((zeros >> 7) * ones) >> 56);
    }
    for (; from < to; from++)
        count += *from == '\n' ? 1 : 0;
    return count;
}

// The first byte in [from, to) that stop accepts or that is 0xFF (the byte of an end mark), or to.
template <typename StopPredicate>
const char* __dazezir_scanToStop(const StopPredicate& stop, const char* from, const char* to) {
    while (from < to && !stop(*from) && static_cast<unsigned char>(*from) != 0xFF)
        from++;
    return from;
}

// Reads a named file in blocks of 1000000 bytes into its own buffer; the area below the block takes
// given-back characters, so giving back never moves data.
class BufferedFileInputStreamReader : public InputStreamReader {
public:
    static const int BUFFER_SIZE = 2000000;
    static const int MAX_UNREAD_COUNT = 1000000;

    BufferedFileInputStreamReader(std::FILE* file, const std::string& name);
    ~BufferedFileInputStreamReader();

    int curChar();
    int nextChar();
    void skipChar();
    void unreadChar(int c);
    std::string getName();
    bool eof();
    void close();
    int getLine();

    std::FILE* file;
    char* buffer;
    bool* eofMarks;
    int bufferPos;
    int bufferEnd;
    std::string name;
    int line;

    // Makes a character or an end mark available at bufferPos; false at the end of the file.
    bool refill();

    // The bulk runs pass over the block in the buffer only; the shared operations read on past its end.
    // Scans the token's characters eight at a time.
    bool takeTokenRun(std::string& out, size_t room);
    // A line that lies whole in the block ended by a line feed, with no carriage return and no end mark in
    // it, is found by the library's memchr, many bytes at a time.
    void takeLineRun(std::string& out, size_t room);
    // The block's bytes up to its end or the first end mark, copied with memcpy.
    size_t takeRawRun(char* out, size_t room);
    // A token that ends inside the block, found as takeTokenRun finds it.
    bool takeTokenInPlace(TokenText& text, size_t room);
    // The white space of the block.
    bool takeBlankRun();

    // The end of the run of bytes of the block from bufferPos on that are neither a carriage return nor
    // marked as the end: in that run a line feed ends a line whole, so the line reader finds a line with one
    // search for its line feed. The run is found once and then kept (in plainUntil) as the reading moves
    // through it, so a file without carriage returns costs one search per block.
    int plainRunEnd();

    // Takes the characters of the block in the buffer from bufferPos on, up to the first end mark, the first
    // character c with stop(c) true or maxCount characters, whichever comes first; appends them to out unless
    // it is NULL and counts the line feeds among them. Returns how many it took. It never reads the file, so
    // the caller goes on with curChar or nextChar at the block end: the bulk runs pass over runs of ordinary
    // characters with it, without a call per character.
    //
    // An end mark is only ever found at a byte 0xFF: unreadChar stores a given-back EOF_CHAR as the byte 0xFF
    // with its mark set, and readBlock clears the marks of the bytes it reads. So the marks are looked at
    // only where the byte is 0xFF.
    template <typename StopPredicate> size_t takeRun(StopPredicate stop, size_t maxCount, std::string* out) {
        const int start = bufferPos;
        if (start >= bufferEnd)
            return 0;
        const int end = size_t(bufferEnd - start) > maxCount ? start + int(maxCount) : bufferEnd;
        const char* p = buffer + start;
        const char* const limit = buffer + end;
        for (;;) {
            p = __dazezir_scanToStop(stop, p, limit);
            if (p == limit || stop(*p) || eofMarks[p - buffer])
                break;
            p++; // a byte 0xFF read from the file: an ordinary character
        }
        const int pos = int(p - buffer);
        if (out != NULL)
            out->append(buffer + start, size_t(pos - start));
        if (!stop('\n'))
            line += __dazezir_countLineFeeds(buffer + start, buffer + pos);
        bufferPos = pos;
        return size_t(pos - start);
    }

private:
    // The end of the token's characters in [from, to), within the block: the first white space or end mark,
    // or to. Eight bytes at a time.
    const char* tokenEnd(const char* from, const char* to) const;

    // No byte in [bufferPos, plainUntil) is a carriage return or has its mark set. readBlock starts it empty,
    // plainRunEnd extends it, and unreadChar cuts it at a given-back carriage return or end.
    int plainUntil;
    // Whether unreadChar has set a mark since the block was read; while it has, no run is taken as plain.
    bool marksGivenBack;
    // The marks of the block area below it are clear but for those unreadChar set since the block was read
    // (which the reading can never have passed, as nothing passes an end mark): readBlock clears only the
    // marks of bytes beyond it, or the whole area after a mark was given back, so that reading a large file
    // clears the area once instead of at every block.
    int marksClearUntil;

    // refill when the block is used up: reads the next block.
    bool readBlock();

    BufferedFileInputStreamReader(const BufferedFileInputStreamReader&);
    BufferedFileInputStreamReader& operator=(const BufferedFileInputStreamReader&);
};

// The character accesses of the buffered reader are defined here, so that the stream's hot loops, which call
// them without virtual dispatch, compile them to an array index and a flag test.
inline bool BufferedFileInputStreamReader::refill() {
    if (file != NULL && bufferPos < bufferEnd)
        return true;
    return readBlock();
}

inline int BufferedFileInputStreamReader::curChar() {
    if (!refill() || eofMarks[bufferPos])
        return EOF_CHAR;
    return static_cast<signed char>(buffer[bufferPos]);
}

inline int BufferedFileInputStreamReader::nextChar() {
    if (!refill() || eofMarks[bufferPos])
        return EOF_CHAR;
    const char c = buffer[bufferPos++];
    if (c == '\n')
        line++;
    return static_cast<signed char>(c);
}

inline void BufferedFileInputStreamReader::skipChar() {
    if (buffer[bufferPos++] == '\n')
        line++;
}

inline int BufferedFileInputStreamReader::getLine() {
    return line;
}

inline bool BufferedFileInputStreamReader::eof() {
    return !refill() || eofMarks[bufferPos];
}

struct __dazezir_StopAtLineEnd {
    bool operator()(char c) const { return c == '\n' || c == '\r'; }
};

inline const char* BufferedFileInputStreamReader::tokenEnd(const char* from, const char* to) const {
    for (;; from++) {
        from = __dazezir_findControlOrFF(from, to);
        if (from == to || __dazezir_isStreamBlank(*from) ||
            (static_cast<unsigned char>(*from) == 0xFF && eofMarks[from - buffer]))
            return from;
    }
}

inline bool BufferedFileInputStreamReader::takeTokenRun(std::string& out, size_t room) {
    if (bufferPos >= bufferEnd)
        return false;
    const char* const start = buffer + bufferPos;
    const char* const end = buffer + bufferEnd;
    const char* const to = size_t(end - start) > room ? start + room : end;
    const char* const p = tokenEnd(start, to);
    out.append(start, size_t(p - start));
    bufferPos = int(p - buffer);
    return p < to;
}

// The token must end before the block does: at the block's end the next block may go on with it.
inline bool BufferedFileInputStreamReader::takeTokenInPlace(TokenText& text, size_t room) {
    const char* const start = buffer + bufferPos;
    const char* const end = buffer + bufferEnd;
    const char* const p = tokenEnd(start, end);
    if (p == start || p == end || size_t(p - start) > room)
        return false;
    text = TokenText(start, size_t(p - start));
    bufferPos = int(p - buffer);
    return true;
}

// An end mark sits only on a byte 0xFF (see takeRun), which is not white space.
inline bool BufferedFileInputStreamReader::takeBlankRun() {
    const char* p = buffer + bufferPos;
    const char* const end = buffer + bufferEnd;
    for (; p < end && __dazezir_isStreamBlank(*p); p++)
        if (*p == '\n')
            line++;
    bufferPos = int(p - buffer);
    return p < end;
}

inline void BufferedFileInputStreamReader::takeLineRun(std::string& out, size_t room) {
    if (bufferPos >= bufferEnd)
        return;
    const char* const start = buffer + bufferPos;
    const char* const lineFeed =
        static_cast<const char*>(std::memchr(start, '\n', size_t(bufferEnd - bufferPos)));
    if (lineFeed != NULL && lineFeed - start <= plainRunEnd() - bufferPos &&
        size_t(lineFeed - start) <= room) {
        out.append(start, size_t(lineFeed - start));
        bufferPos = int(lineFeed - buffer);
        return;
    }
    takeRun(__dazezir_StopAtLineEnd(), room, &out);
}

// An end mark sits only on a byte 0xFF (see takeRun), so only those bytes are looked at.
inline size_t BufferedFileInputStreamReader::takeRawRun(char* out, size_t room) {
    if (bufferPos >= bufferEnd)
        return 0;
    const char* const start = buffer + bufferPos;
    const char* const limit = start + std::min(size_t(bufferEnd - bufferPos), room);
    const char* stop = start;
    for (;;) {
        const void* const mark = std::memchr(stop, 0xFF, size_t(limit - stop));
        stop = mark == NULL ? limit : static_cast<const char*>(mark);
        if (stop == limit || eofMarks[stop - buffer])
            break;
        stop++;
    }
    const size_t taken = size_t(stop - start);
    std::memcpy(out, start, taken);
    line += __dazezir_countLineFeeds(start, stop);
    bufferPos += int(taken);
    return taken;
}

inline int BufferedFileInputStreamReader::plainRunEnd() {
    if (plainUntil <= bufferPos) {
        plainUntil = bufferPos;
        if (!marksGivenBack && bufferPos < bufferEnd) {
            const void* const carriageReturn =
                std::memchr(buffer + bufferPos, '\r', size_t(bufferEnd - bufferPos));
            plainUntil =
                carriageReturn == NULL ? bufferEnd : int(static_cast<const char*>(carriageReturn) - buffer);
        }
    }
    return plainUntil;
}

// Reads its own copy of a string; counts no lines.
class StringInputStreamReader : public InputStreamReader {
public:
    explicit StringInputStreamReader(const std::string& content);

    int curChar();
    int nextChar();
    void skipChar();
    void unreadChar(int c);
    std::string getName();
    bool eof();
    void close();
    int getLine();

    std::string content;
    size_t pos;
};

// Calls the operations of a reader whose exact class R is known with a qualified call, so that a hot loop
// instantiated for R makes no virtual call per character; for R = InputStreamReader (any other class) the
// calls go through the virtual table.
template <typename R> struct __dazezir_ReaderCalls {
    static int cur(R* r) { return r->R::curChar(); }
    static int next(R* r) { return r->R::nextChar(); }
    static void skip(R* r) { r->R::skipChar(); }
    static void unread(R* r, int c) { r->R::unreadChar(c); }
    static int line(R* r) { return r->R::getLine(); }
    static bool atEnd(R* r) { return r->R::eof(); }
};

template <> struct __dazezir_ReaderCalls<InputStreamReader> {
    static int cur(InputStreamReader* r) { return r->curChar(); }
    static int next(InputStreamReader* r) { return r->nextChar(); }
    static void skip(InputStreamReader* r) { r->skipChar(); }
    static void unread(InputStreamReader* r, int c) { r->unreadChar(c); }
    static int line(InputStreamReader* r) { return r->getLine(); }
    static bool atEnd(InputStreamReader* r) { return r->eof(); }
};

// The shared operations of every reader class R, each the one place of its rules; the bulk runs of R do what
// they can at once and the character calls the rest. They are instantiated for the exact class of a reader
// (see __dazezir_withExactReader), and for InputStreamReader through the virtual calls.

// Skips white space, counting the line feeds.
template <typename R> DAZEZIR_IN_PLACE void readerSkipBlanks(R* r) {
    typedef __dazezir_ReaderCalls<R> Calls;
    if (r->takeBlankRun())
        return;
    while (__dazezir_isStreamBlank(Calls::cur(r)))
        Calls::skip(r);
}

// Takes the token at the read position into out (cleared first): its characters up to white space or the
// end of input, which stay unread. No token is taken where white space or the end is next; of a token longer
// than limit, only the first limit + 1 characters, so that a message can show them.
template <typename R> TokenTake readerTakeToken(R* r, std::string& out, size_t limit) {
    typedef __dazezir_ReaderCalls<R> Calls;
    out.clear();
    for (;;) {
        const bool ended = r->takeTokenRun(out, limit + 1 - out.size());
        if (out.size() > limit)
            return TOKEN_OVER_LIMIT;
        if (ended && !out.empty())
            return TOKEN_TAKEN;
        const int c = Calls::cur(r);
        if (c == EOF_CHAR || __dazezir_isStreamBlank(c)) {
            if (!out.empty())
                return TOKEN_TAKEN;
            return c == EOF_CHAR ? TOKEN_NONE_AT_END : TOKEN_NONE_AT_BLANK;
        }
        out.push_back(char(c));
        Calls::skip(r);
    }
}

// Takes the token at the read position where the class holds it whole (its takeTokenInPlace), copying it into
// out and telling in text where it lies in the block; false, taking nothing, where the class does not.
template <typename R>
DAZEZIR_IN_PLACE bool readerTakeTokenInPlace(R* r, std::string& out, size_t limit, TokenText& text) {
    if (!r->takeTokenInPlace(text, limit))
        return false;
    out.clear(); // then append: the library's assign makes checks that cost as much as the parsing
    out.append(text.chars, text.size);
    return true;
}

// Takes the token at the read position into out as readerTakeToken does; text tells where to read its
// characters: in the reader's block, where the class holds the token whole (its takeTokenInPlace), so that
// the caller reads them without waiting for the copy to land, otherwise in out.
template <typename R> TokenTake readerTakeTokenText(R* r, std::string& out, size_t limit, TokenText& text) {
    if (readerTakeTokenInPlace(r, out, limit, text))
        return TOKEN_TAKEN;
    const TokenTake taken = readerTakeToken(r, out, limit);
    text = TokenText(out);
    return taken;
}

// Appends the text of the line at the read position to out. A carriage return belongs to the line end when a
// line feed follows it; before the end of input it is dropped; otherwise it is dropped and the character
// after it is kept, whatever it is. The line end (a line feed, a carriage return and a line feed, or the end
// of input) is taken too when takeLineEnd, otherwise left unread. A line longer than limit is not read to
// its end: false, with its first limit + 1 characters in out.
template <typename R> bool readerTakeLine(R* r, std::string& out, size_t limit, bool takeLineEnd) {
    typedef __dazezir_ReaderCalls<R> Calls;
    for (;;) {
        r->takeLineRun(out, limit + 1 - out.size());
        if (out.size() > limit)
            return false;
        const int c = Calls::cur(r);
        if (c == '\n' || c == EOF_CHAR)
            break;
        if (c == '\r') {
            Calls::next(r);
            const int d = Calls::cur(r);
            if (d == '\n') {
                Calls::unread(r, '\r');
                break;
            }
            if (d == EOF_CHAR)
                break;
        }
        out.push_back(char(Calls::next(r)));
        if (out.size() > limit)
            return false;
    }
    // What is next is a line feed, a carriage return and a line feed, or the end of input, which is taken
    // as the lenient line end takes it (a byte a reader reads as the end is taken too).
    if (takeLineEnd && Calls::next(r) == '\r')
        Calls::next(r);
    return true;
}

// The exact class of a reader, among the three above; a class derived from one of them is another class.
enum __dazezir_ReaderClass {
    __dazezir_BUFFERED_FILE_READER,
    __dazezir_HANDLE_READER,
    __dazezir_STRING_READER,
    __dazezir_OTHER_READER
};

// The exact class of a reader whose type_info object is not one of the three above: a class has one such
// object in all but unusual builds (a class seen from several shared libraries), so only then are the names
// compared.
__dazezir_ReaderClass __dazezir_exactReaderClassByName(const std::type_info& type);

inline __dazezir_ReaderClass __dazezir_exactReaderClass(InputStreamReader* reader) {
    const std::type_info& type = typeid(*reader);
    if (&type == &typeid(BufferedFileInputStreamReader))
        return __dazezir_BUFFERED_FILE_READER;
    if (&type == &typeid(FileInputStreamReader))
        return __dazezir_HANDLE_READER;
    if (&type == &typeid(StringInputStreamReader))
        return __dazezir_STRING_READER;
    return __dazezir_exactReaderClassByName(type);
}

// The reader as a buffered file reader when that is its exact class (the reader of every named file and of
// standard input read in blocks), otherwise NULL: the commonest reads test it inline, before any dispatch.
inline BufferedFileInputStreamReader* __dazezir_asBufferedReader(InputStreamReader* reader) {
    return &typeid(*reader) == &typeid(BufferedFileInputStreamReader)
               ? static_cast<BufferedFileInputStreamReader*>(reader)
               : NULL;
}

// Calls action(r) with the reader cast to its exact class when it is one of the three above, otherwise with
// the reader as it is. Hot loops are function objects with a templated call operator, dispatched once per
// call instead of once per character.
template <typename Action> void __dazezir_withExactReader(InputStreamReader* reader, Action& action) {
    switch (__dazezir_exactReaderClass(reader)) {
    case __dazezir_BUFFERED_FILE_READER:
        action(static_cast<BufferedFileInputStreamReader*>(reader));
        break;
    case __dazezir_HANDLE_READER:
        action(static_cast<FileInputStreamReader*>(reader));
        break;
    case __dazezir_STRING_READER:
        action(static_cast<StringInputStreamReader*>(reader));
        break;
    default:
        action(reader);
    }
}

} // namespace dazezir

#endif
