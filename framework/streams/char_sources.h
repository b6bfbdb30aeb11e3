// Character sources: the readers behind every input stream, over a standard handle (one getc at a time),
// a named file (block reads into an own buffer) or a string. They hand out characters, take back given-back
// ones, count lines and report the end of input as EOF_CHAR.
#ifndef DAZEZIR_STREAMS_CHAR_SOURCES_H
#define DAZEZIR_STREAMS_CHAR_SOURCES_H

#include <cstdio>
#include <string>
#include <vector>

// The value a reader returns when no character is left.
const int EOF_CHAR = 255;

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
};

// Reads a standard handle one getc at a time, so it never waits for more than the next character.
// A byte 0xFF reads as EOF_CHAR.
class FileInputStreamReader : public InputStreamReader {
public:
    FileInputStreamReader(std::FILE* file, const std::string& name);

    int curChar();
    int nextChar();
    void skipChar();
    void unreadChar(int c);
    std::string getName();
    bool eof();
    void close();
    int getLine();

    std::FILE* file;
    std::string name;
    int line;
    std::vector<int> pushedBack;

private:
    int takeOne();
};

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

private:
    BufferedFileInputStreamReader(const BufferedFileInputStreamReader&);
    BufferedFileInputStreamReader& operator=(const BufferedFileInputStreamReader&);
};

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

#endif
