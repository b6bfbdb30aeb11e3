// The input stream's core: opening and closing, and character-level reading under lenient or strict rules.
#include "streams/in_stream.h"

#include <fstream>
#include <limits>

#include "run/platform.h"

namespace dazezir {

namespace {

// The strict (validator) line end is the platform's native text line end: a carriage return and a line feed
// where the C runtime translates line ends in text mode (Windows), a bare line feed everywhere else. A strict
// stream takes exactly this sequence as a line end; the end of input is not one. This is the one place that
// decides it.
#if defined(_WIN32)
const char inStreamStrictLineEnd[] = "\r\n";
#else
const char inStreamStrictLineEnd[] = "\n";
#endif

// The line a read starts on; a stream without a reader has no line.
DAZEZIR_INLINE int inStreamLineOf(InputStreamReader* reader) {
    return reader == NULL ? -1 : reader->getLine();
}

// skipBlanks for a reader of the exact class R; then, when asked, whether the input is at its end.
struct InStreamBlankSkipper {
    bool testEnd;
    bool atEnd;

    template <typename R> void operator()(R* r) {
        readerSkipBlanks(r);
        if (testEnd)
            atEnd = __dazezir_ReaderCalls<R>::atEnd(r);
    }
};

// Notes the line, then takes one character, from a reader of the exact class R: the separators that
// validators read between numbers cost no virtual call.
struct InStreamCharTaker {
    int* line;
    int* found;

    template <typename R> void operator()(R* r) {
        *line = __dazezir_ReaderCalls<R>::line(r);
        *found = __dazezir_ReaderCalls<R>::next(r);
    }
};

// Ends what an open stream reads before init opens a new source. A standard handle is left open: the
// process has only the one, and init may be about to read it again.
DAZEZIR_INLINE void inStreamCloseBeforeInit(InStream& stream) {
    if (stream.standardHandle) {
        FileInputStreamReader* handleReader = dynamic_cast<FileInputStreamReader*>(stream.reader);
        if (handleReader != NULL)
            handleReader->file = NULL;
        BufferedFileInputStreamReader* blockReader =
            dynamic_cast<BufferedFileInputStreamReader*>(stream.reader);
        if (blockReader != NULL)
            blockReader->file = NULL;
    }
    stream.close();
}

// The failure of readChar(c), kept out of it so that the separators validators read between numbers pay
// nothing for building the message.
[[noreturn]] DAZEZIR_COLD DAZEZIR_INLINE void inStreamRejectCharacter(InStream& stream, int found,
                                                                      char expected) {
    if (found == '\r' || found == '\n')
        stream.quits(_pe, "Unexpected character #" + vtos(found) + ", but '" + expected + "' expected");
    stream.quits(_pe,
                 std::string("Unexpected character '") + char(found) + "', but '" + expected + "' expected");
}

// Refuses a named stream that is not a regular file before anything opens it: a FIFO would block the open
// (and the size probe would take its writer's data), and what a directory reads as depends on the
// filesystem. The verdict is the one of a file that cannot be read in the stream's role.
DAZEZIR_INLINE void inStreamRefuseNonRegularFile(InStream& in) {
    if (!existsAsNonRegularFile(in.streamName.c_str()))
        return;
    const std::string role = in.mode == _output ? "Output" : in.mode == _answer ? "Answer" : "Input";
    in.quits(in.mode == _output ? _pe : _fail,
             role + " file is not a regular file: \"" + in.streamName + "\"");
}

} // namespace

DAZEZIR_INLINE void __dazezir_set_binary(std::FILE* file) {
    if (file != NULL)
        __dazezir_setUntranslatedMode(file);
}

DAZEZIR_INLINE void streamOutOfMemory(InStream& in, const char* what) {
    in.quits(_pe, std::string("Not enough memory to read ") + what);
}

DAZEZIR_INLINE InStream::InStream()
    : reader(NULL), lastReadLine(-1), streamName(), mode(_input), opened(false), standardHandle(false),
      strict(false), scratchToken(), elementIndex(NO_ELEMENT_INDEX), fileSizeLimit(134217728),
      tokenLengthLimit(33554432), lineLengthLimit(33554432), messageLengthLimit(32000) {}

DAZEZIR_INLINE InStream::InStream(const InStream& baseStream, std::string content)
    : reader(new StringInputStreamReader(content)), lastReadLine(-1),
      streamName("based on " + baseStream.streamName), mode(baseStream.mode), opened(true),
      standardHandle(false), strict(baseStream.strict), scratchToken(), elementIndex(NO_ELEMENT_INDEX),
      fileSizeLimit(134217728), tokenLengthLimit(33554432), lineLengthLimit(33554432),
      messageLengthLimit(32000) {}

DAZEZIR_INLINE InStream::~InStream() {
    if (reader != NULL) {
        reader->close();
        delete reader;
        reader = NULL;
    }
}

DAZEZIR_INLINE void InStream::close() {
    if (reader != NULL) {
        reader->close();
        delete reader;
        reader = NULL;
    }
    opened = false;
}

DAZEZIR_INLINE void InStream::init(std::string fileName, TMode mode) {
    inStreamCloseBeforeInit(*this);
    opened = false;
    streamName = fileName;
    standardHandle = false;
    this->mode = mode;
    inStreamRefuseNonRegularFile(*this);

    std::ifstream probe(fileName.c_str(), std::ios_base::in | std::ios_base::binary);
    if (probe.is_open()) {
        const std::streamoff start = probe.tellg();
        probe.seekg(0, std::ios_base::end);
        const long long size = static_cast<long long>(probe.tellg() - start);
        probe.close();
        // The size is printed as a long long: a file of 2 GiB or more must not show a wrapped number.
        if (size > fileSizeLimit)
            quitf(_pe, "File size exceeds %d bytes, size is %lld", fileSizeLimit, size);
    }
    reset(NULL);
}

DAZEZIR_INLINE void InStream::init(std::FILE* f, TMode mode) {
    inStreamCloseBeforeInit(*this);
    opened = false;
    streamName = "untitled";
    this->mode = mode;
    if (f == stdin) {
        streamName = "stdin";
        standardHandle = true;
    } else if (f == stdout) {
        streamName = "stdout";
        standardHandle = true;
    } else if (f == stderr) {
        streamName = "stderr";
        standardHandle = true;
    }
    reset(f);
}

DAZEZIR_INLINE void InStream::initHandle(std::FILE* f, const std::string& name, TMode mode) {
    inStreamCloseBeforeInit(*this);
    streamName = name;
    standardHandle = false;
    this->mode = mode;
    opened = f != NULL;
    if (f == NULL)
        return;
    __dazezir_set_binary(f);
    reader = new FileInputStreamReader(f, name);
}

DAZEZIR_INLINE void InStream::reset(std::FILE* file) {
    if (opened && standardHandle)
        quit(_fail, "Can't reset standard handle");
    if (opened || reader != NULL)
        close();
    if (!standardHandle) {
        inStreamRefuseNonRegularFile(*this);
        file = std::fopen(streamName.c_str(), "rb");
        if (file == NULL) {
            if (mode == _output)
                quits(_pe, "Output file not found: \"" + streamName + "\"");
            if (mode == _answer)
                quits(_fail, "Answer file not found: \"" + streamName + "\"");
        }
    }
    if (file == NULL) {
        opened = false;
        reader = NULL;
        return;
    }
    opened = true;
    __dazezir_set_binary(file);
    if (standardHandle)
        reader = new FileInputStreamReader(file, streamName);
    else
        reader = new BufferedFileInputStreamReader(file, streamName);
}

DAZEZIR_INLINE void streamReadHandleInBlocks(InStream& stream) {
    FileInputStreamReader* handleReader = dynamic_cast<FileInputStreamReader*>(stream.reader);
    if (!stream.standardHandle || handleReader == NULL || handleReader->file == NULL ||
        !handleReader->pushedBack.empty())
        return;
    std::FILE* const file = handleReader->file;
    handleReader->file = NULL;
    delete handleReader;
    stream.reader = NULL;
    stream.reader = new BufferedFileInputStreamReader(file, stream.streamName);
}

// Without a reader (an input file that failed to open) the stream reads as empty input: every read meets
// the end of input, and a character given back has nowhere to go and is dropped.

DAZEZIR_INLINE int InStream::curChar() {
    return reader == NULL ? EOF_CHAR : reader->curChar();
}

DAZEZIR_INLINE int InStream::nextChar() {
    return reader == NULL ? EOF_CHAR : reader->nextChar();
}

DAZEZIR_INLINE int InStream::readChar() {
    return nextChar();
}

DAZEZIR_INLINE void InStream::unreadChar(char c) {
    if (reader != NULL)
        reader->unreadChar(static_cast<signed char>(c));
}

DAZEZIR_INLINE void InStream::skipChar() {
    if (reader != NULL)
        reader->skipChar();
}

DAZEZIR_INLINE void InStream::skipBlanks() {
    if (reader == NULL)
        return;
    InStreamBlankSkipper skipper = {false, false};
    __dazezir_withExactReader(reader, skipper);
}

DAZEZIR_INLINE bool InStream::eof() {
    return reader == NULL || reader->eof();
}

DAZEZIR_INLINE bool InStream::seekEof() {
    if (reader == NULL)
        return true;
    // The shortcut of the buffered file reader: blanks that end inside its block, taken without the dispatch.
    BufferedFileInputStreamReader* const buffered = __dazezir_asBufferedReader(reader);
    if (buffered != NULL && buffered->takeBlankRun())
        return buffered->BufferedFileInputStreamReader::eof();
    InStreamBlankSkipper skipper = {true, false};
    __dazezir_withExactReader(reader, skipper);
    return skipper.atEnd;
}

DAZEZIR_INLINE bool InStream::eoln() {
    if (reader == NULL)
        return !strict;
    if (strict) {
        // Take the line end's characters while they match; on a mismatch give back all that was taken.
        int taken[sizeof(inStreamStrictLineEnd)];
        size_t count = 0;
        for (const char* expected = inStreamStrictLineEnd; *expected != 0; expected++) {
            const int c = reader->nextChar();
            if (c != *expected) {
                reader->unreadChar(c);
                while (count > 0)
                    reader->unreadChar(taken[--count]);
                return false;
            }
            taken[count++] = c;
        }
        return true;
    }
    const int c = reader->nextChar();
    if (c == EOF_CHAR || c == '\n')
        return true;
    if (c == '\r') {
        const int d = reader->nextChar();
        if (d == '\n')
            return true;
        reader->unreadChar(d);
    }
    reader->unreadChar(c);
    return false;
}

DAZEZIR_INLINE bool InStream::seekEoln() {
    if (reader != NULL) {
        int c = reader->nextChar();
        while (c == ' ' || c == '\t')
            c = reader->nextChar();
        reader->unreadChar(c);
    }
    return eoln();
}

DAZEZIR_INLINE char InStream::readChar(char c) {
    int found = EOF_CHAR;
    lastReadLine = -1;
    if (reader != NULL) {
        InStreamCharTaker taker = {&lastReadLine, &found};
        __dazezir_withExactReader(reader, taker);
    }
    if ((found & 0xFF) == static_cast<unsigned char>(c))
        return c;
    inStreamRejectCharacter(*this, found, c);
}

DAZEZIR_INLINE char InStream::readSpace() {
    return readChar(' ');
}

DAZEZIR_INLINE void InStream::readEoln() {
    lastReadLine = inStreamLineOf(reader);
    if (!eoln())
        quit(_pe, "Expected EOLN");
}

DAZEZIR_INLINE void InStream::readEof() {
    lastReadLine = inStreamLineOf(reader);
    if (!eof())
        quit(_pe, "Expected EOF");
    if (streamReadEofHook != NULL)
        streamReadEofHook(*this);
}

} // namespace dazezir
