// Character sources: the standard-handle, buffered-file and string readers.
#include "streams/char_sources.h"

#include <cstring>

#include "run/verdicts.h"
#include "text/text_helpers.h"

namespace dazezir {

// Definitions of the static constants, which an odr-use such as binding them to a reference needs.
const int BufferedFileInputStreamReader::BUFFER_SIZE;
const int BufferedFileInputStreamReader::MAX_UNREAD_COUNT;

DAZEZIR_INLINE FileInputStreamReader::FileInputStreamReader(std::FILE* file, const std::string& name)
    : file(file), name(name), line(1), pushedBack() {}

DAZEZIR_INLINE std::string FileInputStreamReader::getName() {
    return name;
}

DAZEZIR_INLINE void FileInputStreamReader::close() {
    if (file != NULL) {
        std::fclose(file);
        file = NULL;
    }
}

DAZEZIR_INLINE BufferedFileInputStreamReader::BufferedFileInputStreamReader(std::FILE* file,
                                                                            const std::string& name)
    : file(file), buffer(new char[BUFFER_SIZE]), eofMarks(new bool[BUFFER_SIZE]), bufferPos(MAX_UNREAD_COUNT),
      bufferEnd(MAX_UNREAD_COUNT), name(name), line(1), plainUntil(MAX_UNREAD_COUNT), marksGivenBack(false),
      marksClearUntil(MAX_UNREAD_COUNT) {}

DAZEZIR_INLINE BufferedFileInputStreamReader::~BufferedFileInputStreamReader() {
    delete[] buffer;
    buffer = NULL;
    delete[] eofMarks;
    eofMarks = NULL;
}

// Blocks go to the upper half of the buffer; the lower half takes given-back characters, which unreadChar
// stores itself, so the previous block is never needed and never copied.
DAZEZIR_INLINE bool BufferedFileInputStreamReader::readBlock() {
    if (file == NULL)
        __dazezir_fail("BufferedFileInputStreamReader: file == NULL (" + getName() + ")");
    if (bufferPos < bufferEnd)
        return true;
    const size_t blockSize = size_t(BUFFER_SIZE - MAX_UNREAD_COUNT);
    const size_t n = std::fread(buffer + MAX_UNREAD_COUNT, 1, blockSize, file);
    // A short read without an error is the file's end; a read of 0 bytes leaves position equal to
    // end, so every later refill reads again and gets false.
    if (n < blockSize && std::ferror(file))
        __dazezir_fail("BufferedFileInputStreamReader: unable to read (" + getName() + ")");
    bufferPos = MAX_UNREAD_COUNT;
    bufferEnd = MAX_UNREAD_COUNT + int(n);
    // A given-back mark may lie anywhere in the cleared region, so all of it is cleared again.
    if (marksGivenBack)
        std::memset(eofMarks + MAX_UNREAD_COUNT, 0, size_t(marksClearUntil - MAX_UNREAD_COUNT));
    // Otherwise only bytes past the cleared region are cleared: a file read in full blocks clears
    // the upper half once.
    if (bufferEnd > marksClearUntil) {
        std::memset(eofMarks + marksClearUntil, 0, size_t(bufferEnd - marksClearUntil));
        marksClearUntil = bufferEnd;
    }
    // The marks below the block can only come into reach again by being given back anew.
    plainUntil = MAX_UNREAD_COUNT;
    marksGivenBack = false;
    return n > 0;
}

DAZEZIR_INLINE void BufferedFileInputStreamReader::unreadChar(int c) {
    // Giving back below the block start uses the lower half; more than 1000000 characters given
    // back there fail.
    bufferPos--;
    if (bufferPos < 0)
        __dazezir_fail("BufferedFileInputStreamReader::unreadChar(int): bufferPos < 0");
    // A given-back EOF_CHAR is stored as the byte 0xFF with its mark set.
    eofMarks[bufferPos] = (c == EOF_CHAR);
    buffer[bufferPos] = char(c & 0xFF);
    if (c == EOF_CHAR)
        marksGivenBack = true;
    // Cuts the plain run here, so takeLineRun never passes a given-back carriage return or end.
    if (c == EOF_CHAR || c == '\r')
        plainUntil = bufferPos;
    if (c == '\n')
        line--;
}

DAZEZIR_INLINE std::string BufferedFileInputStreamReader::getName() {
    return name;
}

DAZEZIR_INLINE void BufferedFileInputStreamReader::close() {
    if (file != NULL) {
        std::fclose(file);
        file = NULL;
    }
}

DAZEZIR_INLINE StringInputStreamReader::StringInputStreamReader(const std::string& content)
    : content(content), pos(0) {}

DAZEZIR_INLINE int StringInputStreamReader::curChar() {
    if (pos >= content.length())
        return EOF_CHAR;
    // A byte 0xFF reads as -1, as the other readers read it, and cannot be mistaken for EOF_CHAR,
    // which is 255.
    return static_cast<signed char>(content[pos]);
}

// pos runs on past the end, so that giving back the EOF_CHAR read there returns to the end exactly.
DAZEZIR_INLINE int StringInputStreamReader::nextChar() {
    // With content "ab", three nextChar calls give 'a', 'b' and EOF_CHAR and leave pos at 3;
    // giving EOF_CHAR back returns pos to 2.
    const size_t at = pos++;
    if (at >= content.length())
        return EOF_CHAR;
    return static_cast<signed char>(content[at]);
}

DAZEZIR_INLINE void StringInputStreamReader::skipChar() {
    pos++;
}

DAZEZIR_INLINE void StringInputStreamReader::unreadChar(int c) {
    if (pos == 0)
        __dazezir_fail("FileFileInputStreamReader::unreadChar(int): pos == 0.");
    pos--;
    // A different character given back is written into the copy, so it is the next read; past the
    // end only pos moves.
    if (pos < content.length())
        content[pos] = char(c & 0xFF);
}

DAZEZIR_INLINE std::string StringInputStreamReader::getName() {
    return __dazezir_part(content);
}

DAZEZIR_INLINE bool StringInputStreamReader::eof() {
    return pos >= content.length();
}

DAZEZIR_INLINE void StringInputStreamReader::close() {}

DAZEZIR_INLINE int StringInputStreamReader::getLine() {
    return -1;
}

DAZEZIR_INLINE __dazezir_ReaderClass __dazezir_exactReaderClassByName(const std::type_info& type) {
    // Compares with type_info equality, which identifies the class even where its type_info
    // objects are not the same object.
    if (type == typeid(BufferedFileInputStreamReader))
        return __dazezir_BUFFERED_FILE_READER;
    if (type == typeid(FileInputStreamReader))
        return __dazezir_HANDLE_READER;
    if (type == typeid(StringInputStreamReader))
        return __dazezir_STRING_READER;
    return __dazezir_OTHER_READER;
}

} // namespace dazezir
