// The input stream: its data, opening and closing, character-level reading under lenient or strict rules,
// and the declarations of every reader and verdict member. The members are defined by topic: the character
// level in in_stream.cpp, tokens and lines in token_readers.cpp, numbers in numbers.cpp, verdicts in
// verdicts.cpp and result_file.cpp.
#ifndef DAZEZIR_STREAMS_IN_STREAM_H
#define DAZEZIR_STREAMS_IN_STREAM_H

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "random/pattern.h"
#include "run/verdicts.h"
#include "streams/char_sources.h"

namespace dazezir {

// elementIndex while no list read is under way.
const int NO_ELEMENT_INDEX = 2147483647;

// Switches a handle to untranslated mode, so that carriage returns reach the reader unchanged.
void __dazezir_set_binary(std::FILE* file);

class InStream;

// Ends the run when memory ran out while reading what (a token, a line, a list) from the stream: a verdict
// on the stream's own side (wrong output format for the contestant's output, failure for the jury's files),
// through the quit sequence. The caller has released what it held for the read.
[[noreturn]] void streamOutOfMemory(InStream& in, const char* what);

class InStream {
public:
    InputStreamReader* reader;
    int lastReadLine;
    std::string streamName;
    TMode mode;
    bool opened;
    bool standardHandle;
    bool strict;
    std::string scratchToken;
    int elementIndex;
    int fileSizeLimit;
    int tokenLengthLimit;
    // The longest line a line reader takes (33554432 by default, as for tokens): a longer one ends the run
    // with "Length of line exceeds ...", so a line on a standard handle, which has no size limit, cannot make
    // the program hold more than this.
    int lineLengthLimit;
    int messageLengthLimit;

    // A closed stream.
    InStream();
    // A stream over content with the rules (strict) and role (mode) of baseStream.
    InStream(const InStream& baseStream, std::string content);
    ~InStream();

    // Opens a named file (refusing one larger than fileSizeLimit) or a standard handle. A stream already open
    // is closed first. An input file that does not open leaves the stream without a reader: it then reads as
    // empty input, lenient or strict.
    void init(std::string fileName, TMode mode);
    void init(std::FILE* f, TMode mode);
    // Opens a handle that is already open and is not a standard one (a FIFO to another process), read one
    // getc at a time so that it never waits for more than the next character; name is shown in messages.
    void initHandle(std::FILE* f, const std::string& name, TMode mode);
    // (Re)opens the source from its start: the named file, or the handle given for a standard handle.
    void reset(std::FILE* file = NULL);
    void close();

    // Character level: reading, giving back, white space, line ends and the end of input.
    int curChar();
    int nextChar();
    int readChar();
    void unreadChar(char c);
    void skipChar();
    void skipBlanks();
    bool eof();
    // Skips white space (in both modes), then eof.
    bool seekEof();
    // Takes a line end if one is next. Lenient: a line feed, a carriage return with a line feed, or the end
    // of input. Strict: exactly the platform's text line end (a line feed; a carriage return with a line
    // feed on Windows), and the end of input is none.
    bool eoln();
    // Skips spaces and tabs, then eoln.
    bool seekEoln();
    // Takes one character, which must be c: inf.readChar(',').
    char readChar(char c);
    char readSpace();
    // A line end as eoln takes it must be next; the input must be at its end. Otherwise the read fails.
    void readEoln();
    void readEof();

    // Tokens (words): runs of characters other than white space.
    void readWordTo(std::string& result);
    void readTokenTo(std::string& result);
    void readWordTo(std::string& result, const pattern& p, const std::string& variableName = "");
    void readTokenTo(std::string& result, const pattern& p, const std::string& variableName = "");
    void readWordTo(std::string& result, const std::string& ptrn, const std::string& variableName = "");
    void readTokenTo(std::string& result, const std::string& ptrn, const std::string& variableName = "");
    std::string readWord();
    std::string readToken();
    std::string readWord(const pattern& p, const std::string& variableName = "");
    std::string readToken(const pattern& p, const std::string& variableName = "");
    std::string readWord(const std::string& ptrn, const std::string& variableName = "");
    std::string readToken(const std::string& ptrn, const std::string& variableName = "");
    std::vector<std::string> readWords(int size, int indexBase = 1);
    std::vector<std::string> readTokens(int size, int indexBase = 1);
    std::vector<std::string> readWords(int size, const pattern& p, const std::string& variablesName = "",
                                       int indexBase = 1);
    std::vector<std::string> readTokens(int size, const pattern& p, const std::string& variablesName = "",
                                        int indexBase = 1);
    std::vector<std::string> readWords(int size, const std::string& ptrn,
                                       const std::string& variablesName = "", int indexBase = 1);
    std::vector<std::string> readTokens(int size, const std::string& ptrn,
                                        const std::string& variablesName = "", int indexBase = 1);

    // Lines (strings): everything up to the line end, which is consumed.
    void readStringTo(std::string& result);
    void readLineTo(std::string& result);
    void readStringTo(std::string& result, const pattern& p, const std::string& variableName = "");
    void readLineTo(std::string& result, const pattern& p, const std::string& variableName = "");
    void readStringTo(std::string& result, const std::string& ptrn, const std::string& variableName = "");
    void readLineTo(std::string& result, const std::string& ptrn, const std::string& variableName = "");
    std::string readString();
    std::string readLine();
    std::string readString(const pattern& p, const std::string& variableName = "");
    std::string readLine(const pattern& p, const std::string& variableName = "");
    std::string readString(const std::string& ptrn, const std::string& variableName = "");
    std::string readLine(const std::string& ptrn, const std::string& variableName = "");
    std::vector<std::string> readStrings(int size, int indexBase = 1);
    std::vector<std::string> readLines(int size, int indexBase = 1);
    std::vector<std::string> readStrings(int size, const pattern& p, const std::string& variableName = "",
                                         int indexBase = 1);
    std::vector<std::string> readLines(int size, const pattern& p, const std::string& variableName = "",
                                       int indexBase = 1);
    std::vector<std::string> readStrings(int size, const std::string& ptrn,
                                         const std::string& variableName = "", int indexBase = 1);
    std::vector<std::string> readLines(int size, const std::string& ptrn,
                                       const std::string& variableName = "", int indexBase = 1);
    // Reads one line and drops it.
    void nextLine();

    // Raw characters: takes up to size characters exactly as they are, white space and line ends included,
    // into buffer; returns how many, fewer than size only at the end of input. For programs that split the
    // input by rules of their own.
    size_t readChars(char* buffer, size_t size);

    // Numbers with exact grammars; the range forms check min <= value <= max: inf.readInt(1, 100000, "n").
    int readInteger();
    int readInt();
    long long readLong();
    unsigned long long readUnsignedLong();
    double readReal();
    double readDouble();
    int readInteger(int minv, int maxv, const std::string& variableName = "");
    int readInt(int minv, int maxv, const std::string& variableName = "");
    long long readLong(long long minv, long long maxv, const std::string& variableName = "");
    unsigned long long readUnsignedLong(unsigned long long minv, unsigned long long maxv,
                                        const std::string& variableName = "");
    unsigned long long readLong(unsigned long long minv, unsigned long long maxv,
                                const std::string& variableName = "");
    double readReal(double minv, double maxv, const std::string& variableName = "");
    double readDouble(double minv, double maxv, const std::string& variableName = "");
    // A real in strict form with a bounded count of digits after the point: readStrictReal(0, 1, 1, 3, "p").
    double readStrictReal(double minv, double maxv, int minAfterPointDigitCount, int maxAfterPointDigitCount,
                          const std::string& variableName = "");
    double readStrictDouble(double minv, double maxv, int minAfterPointDigitCount,
                            int maxAfterPointDigitCount, const std::string& variableName = "");

    // Lists of numbers; element k is reported with the number indexBase + k.
    std::vector<int> readInts(int size, int indexBase = 1);
    std::vector<int> readIntegers(int size, int indexBase = 1);
    std::vector<long long> readLongs(int size, int indexBase = 1);
    std::vector<unsigned long long> readUnsignedLongs(int size, int indexBase = 1);
    std::vector<double> readReals(int size, int indexBase = 1);
    std::vector<double> readDoubles(int size, int indexBase = 1);
    std::vector<int> readInts(int size, int minv, int maxv, const std::string& variablesName = "",
                              int indexBase = 1);
    std::vector<int> readIntegers(int size, int minv, int maxv, const std::string& variablesName = "",
                                  int indexBase = 1);
    std::vector<long long> readLongs(int size, long long minv, long long maxv,
                                     const std::string& variablesName = "", int indexBase = 1);
    std::vector<unsigned long long> readUnsignedLongs(int size, unsigned long long minv,
                                                      unsigned long long maxv,
                                                      const std::string& variablesName = "",
                                                      int indexBase = 1);
    std::vector<double> readReals(int size, double minv, double maxv, const std::string& variablesName = "",
                                  int indexBase = 1);
    std::vector<double> readDoubles(int size, double minv, double maxv, const std::string& variablesName = "",
                                    int indexBase = 1);
    std::vector<double> readStrictReals(int size, double minv, double maxv, int minAfterPointDigitCount,
                                        int maxAfterPointDigitCount, const std::string& variablesName = "",
                                        int indexBase = 1);
    std::vector<double> readStrictDoubles(int size, double minv, double maxv, int minAfterPointDigitCount,
                                          int maxAfterPointDigitCount, const std::string& variablesName = "",
                                          int indexBase = 1);

    // Verdicts on behalf of this stream: a failure on the contestant output keeps its verdict, one on the
    // test input or the jury answer becomes _fail.
    [[noreturn]] void quit(TResult result, const char* msg);
    [[noreturn]] void quits(TResult result, std::string msg);
    [[noreturn]] void quitf(TResult result, const char* msg, ...) DAZEZIR_PRINTF_FORMAT(3, 4);
    void quitif(bool condition, TResult result, const char* msg, ...) DAZEZIR_PRINTF_FORMAT(4, 5);
    // A check on what was read: false gives _wa on this stream (so _fail on the input or answer).
    void ensuref(bool cond, const char* format, ...) DAZEZIR_PRINTF_FORMAT(3, 4);
    void __dazezir_ensure(bool cond, const std::string& msg);
    // The same without formatting: ouf.ensure(x > 0) or ouf.ensure(x > 0, "x must be positive"); without a
    // message the condition's text is named ("condition failed: x > 0"). The ensure macro passes that text.
    void ensureNamed(const char* conditionText, bool condition, const std::string& message = "");

    // Console output of the quit sequence, shown only while no result file is named.
    static void quitscr(unsigned short color, const char* msg);
    static void quitscrS(unsigned short color, std::string msg);
    static void textColor(unsigned short color);

    // Writes text escaped for XML.
    void xmlSafeWrite(std::FILE* file, const char* msg);

    // Runs a list read: checks size, numbers the elements from indexBase, and on a strict stream reads one
    // space between elements when separatedBySpace.
    template <typename T, typename ReadElement>
    std::vector<T> __dazezir_readList(const char* operation, int size, int indexBase, bool separatedBySpace,
                                      ReadElement readElement) {
        if (size < 0)
            quit(_fail, (std::string(operation) + ": size should be non-negative.").c_str());
        if (size > 100000000)
            quit(_fail, (std::string(operation) + ": size should be at most 100000000.").c_str());
        // The room grows with the elements read, up to size: a size taken from the contestant's output must
        // not claim memory for elements that are never there.
        std::vector<T> result;
        try {
            result.reserve(size_t(size < 65536 ? size : 65536));
            elementIndex = indexBase;
            for (int i = 0; i < size; i++) {
                if (result.size() == result.capacity())
                    result.reserve(std::min(size_t(size), 2 * result.capacity()));
                result.push_back(readElement());
                elementIndex++;
                if (separatedBySpace && strict && i + 1 < size)
                    readSpace();
            }
        } catch (const std::bad_alloc&) {
            std::vector<T>().swap(result);
            streamOutOfMemory(*this, "a list");
        }
        elementIndex = NO_ELEMENT_INDEX;
        return result;
    }

private:
    InStream(const InStream&);
    InStream& operator=(const InStream&);
};

extern InStream inf;
extern InStream ouf;
extern InStream ans;

// Switches a stream just opened on a standard handle, before anything was read, to reading the handle in
// blocks, as a named file is read. Only for a handle that carries a whole file another process wrote (a
// validator's test, a checker's contestant output): a conversation must go one character at a time, so that
// the reader never waits for more than the next character.
void streamReadHandleInBlocks(InStream& stream);

// Called after every successful readEof, with the stream: the finalize guard counts those on inf through it,
// so that the streams know nothing of the program roles.
extern void (*streamReadEofHook)(InStream& stream);

} // namespace dazezir

#endif
