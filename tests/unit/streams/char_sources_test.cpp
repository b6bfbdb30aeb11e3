// Character sources: byte values per reader class, give-back and end marks, line counting, the block
// boundary of the buffered reader, and the readers' failures.
#include <gtest/gtest.h>

#include "dazezir.h"
#include "support/child_process.h"
#include "support/temp_files.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The three reader classes that each loop below runs over, so one loop checks that they agree.
enum class Kind { Handle, Buffered, String };

// Names the reader class in failure messages.
const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Handle:
        return "FileInputStreamReader";
    case Kind::Buffered:
        return "BufferedFileInputStreamReader";
    default:
        return "StringInputStreamReader";
    }
}

// A reader of the given class over content; the file readers read a real file (the handle reader does not
// care which handle it is given).
class ReaderOver {
public:
    // String content goes straight to the string reader. For the file readers, the content is
    // written to a file in this object's own TempDir and opened with "rb".
    ReaderOver(Kind kind, const std::string& content) {
        if (kind == Kind::String) {
            reader.reset(new StringInputStreamReader(content));
            return;
        }
        std::FILE* file = std::fopen(dir.write("source", content).c_str(), "rb");
        // A failed open is only recorded; the reader is still built on the null handle.
        EXPECT_NE(file, nullptr);
        if (kind == Kind::Handle)
            reader.reset(new FileInputStreamReader(file, "source"));
        else
            reader.reset(new BufferedFileInputStreamReader(file, "source"));
    }
    // The body closes the reader before any member goes. reader is declared after dir, so it is
    // destroyed first and the temp file outlives its handle.
    ~ReaderOver() { reader->close(); }
    InputStreamReader& operator*() { return *reader; }
    InputStreamReader* operator->() { return reader.get(); }

private:
    TempDir dir;
    std::unique_ptr<InputStreamReader> reader;
};

// Calls nextChar exactly count times, so asking past the end collects one EOF_CHAR per extra call.
std::vector<int> takeAll(InputStreamReader& r, size_t count) {
    std::vector<int> result;
    for (size_t i = 0; i < count; i++)
        result.push_back(r.nextChar());
    return result;
}

} // namespace

TEST(CharSources, EveryReaderClassGivesBytesTheSameSignedValues) {
    // Bytes 0x7F, 0x80, 0xFE and 0xFF must come out as the signed values 127, -128, -2 and -1,
    // then one EOF_CHAR, from all three classes.
    const std::string content = std::string("a\x7f\x80\xfe\xff", 5);
    const std::vector<int> values = {'a', 127, -128, -2, -1, EOF_CHAR};
    for (Kind kind : {Kind::Handle, Kind::Buffered, Kind::String}) {
        ReaderOver r(kind, content);
        EXPECT_EQ(takeAll(*r, 6), values) << kindName(kind);
    }
}

TEST(CharSources, ByteFFIsAnOrdinaryByteOnEveryReader) {
    // Only the real end of input is EOF_CHAR: a byte 0xFF neither ends the input nor is lost to eof.
    for (Kind kind : {Kind::Handle, Kind::Buffered, Kind::String}) {
        ReaderOver r(kind, "x\xffy");
        ASSERT_EQ(r->nextChar(), 'x');
        // Neither eof nor curChar may take the byte 0xFF for the end: curChar returns -1 while eof
        // stays false.
        EXPECT_FALSE(r->eof()) << kindName(kind);
        EXPECT_EQ(r->curChar(), -1) << kindName(kind);
        EXPECT_EQ(r->nextChar(), -1) << kindName(kind);
        // Giving back -1 restores the byte 0xFF, which reads again as -1 and not as the end.
        r->unreadChar(-1);
        EXPECT_EQ(r->nextChar(), -1) << kindName(kind);
        EXPECT_EQ(r->nextChar(), 'y') << kindName(kind);
        EXPECT_EQ(r->nextChar(), EOF_CHAR) << kindName(kind);
        EXPECT_TRUE(r->eof()) << kindName(kind);
    }
}

TEST(CharSources, EmptySourceIsAtItsEnd) {
    for (Kind kind : {Kind::Handle, Kind::Buffered, Kind::String}) {
        ReaderOver r(kind, "");
        EXPECT_EQ(r->curChar(), EOF_CHAR) << kindName(kind);
        EXPECT_EQ(r->nextChar(), EOF_CHAR) << kindName(kind);
        EXPECT_TRUE(r->eof()) << kindName(kind);
        // Only the file readers count lines, starting at 1 even on empty input; the string reader
        // answers -1.
        EXPECT_EQ(r->getLine(), kind == Kind::String ? -1 : 1) << kindName(kind);
    }
}

TEST(CharSources, CurCharDoesNotTakeAndSkipCharDoes) {
    for (Kind kind : {Kind::Handle, Kind::Buffered, Kind::String}) {
        ReaderOver r(kind, "ab");
        // curChar twice gives the same 'a'; skipChar then takes it without returning it.
        EXPECT_EQ(r->curChar(), 'a');
        EXPECT_EQ(r->curChar(), 'a');
        r->skipChar();
        EXPECT_EQ(r->curChar(), 'b') << kindName(kind);
        EXPECT_FALSE(r->eof());
        EXPECT_EQ(r->nextChar(), 'b') << kindName(kind);
        EXPECT_TRUE(r->eof());
    }
}

TEST(CharSources, GivenBackCharacterIsReadNextEvenWhenItDiffers) {
    for (Kind kind : {Kind::Handle, Kind::Buffered, Kind::String}) {
        ReaderOver r(kind, "abc");
        ASSERT_EQ(r->nextChar(), 'a');
        ASSERT_EQ(r->nextChar(), 'b');
        // Given-back characters need not match what was read, and they come out last in, first
        // out: z then y read back as y, z, then the untouched c.
        r->unreadChar('z');
        r->unreadChar('y');
        EXPECT_EQ(takeAll(*r, 4), std::vector<int>({'y', 'z', 'c', EOF_CHAR})) << kindName(kind);
    }
    // The string reader writes what it is given into its own copy of the text.
    StringInputStreamReader s("abc");
    s.nextChar();
    // After 'a' is taken at position 0, giving back 'q' overwrites that byte of the reader's copy,
    // so content becomes qbc.
    s.unreadChar('q');
    EXPECT_EQ(s.content, "qbc");
}

TEST(CharSources, LinesAreCountedAtTakenLineFeeds) {
    for (Kind kind : {Kind::Handle, Kind::Buffered, Kind::String}) {
        ReaderOver r(kind, "a\nb\r\nc\n");
        // The string reader answers -1 at every step, so only the file readers check real counts.
        const int one = kind == Kind::String ? -1 : 1;
        const int two = kind == Kind::String ? -1 : 2;
        const int three = kind == Kind::String ? -1 : 3;
        EXPECT_EQ(r->getLine(), one);
        r->nextChar();
        EXPECT_EQ(r->curChar(), '\n');
        EXPECT_EQ(r->getLine(), one) << "curChar leaves the line alone, " << kindName(kind);
        EXPECT_FALSE(r->eof());
        EXPECT_EQ(r->getLine(), one) << "eof leaves the line alone, " << kindName(kind);
        r->nextChar();
        EXPECT_EQ(r->getLine(), two) << kindName(kind);
        // Giving back a line feed lowers the count from 2 to 1, and skipChar taking it again
        // raises it back to 2.
        r->unreadChar('\n');
        EXPECT_EQ(r->getLine(), one) << kindName(kind);
        r->skipChar();
        EXPECT_EQ(r->getLine(), two) << kindName(kind);
        r->nextChar(); // b
        r->nextChar(); // carriage return: not counted
        EXPECT_EQ(r->getLine(), two) << kindName(kind);
        r->nextChar();
        EXPECT_EQ(r->getLine(), three) << kindName(kind);
    }
}

TEST(CharSources, StringReaderPositionRunsPastTheEndAndComesBack) {
    StringInputStreamReader s("ab");
    // Every read at the end still moves pos: two bytes plus three end reads leave pos at 5.
    s.nextChar();
    s.nextChar();
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(s.nextChar(), EOF_CHAR);
    EXPECT_EQ(s.pos, 5u);
    // Giving back EOF_CHAR past the end steps pos back without writing. Three of them bring pos to
    // 2 and leave content as ab.
    for (int i = 0; i < 3; i++)
        s.unreadChar(EOF_CHAR);
    EXPECT_EQ(s.pos, 2u);
    EXPECT_EQ(s.content, "ab");
    // A real character given back overwrites position 1 and is read before the end.
    s.unreadChar('B');
    EXPECT_EQ(s.nextChar(), 'B');
    EXPECT_EQ(s.nextChar(), EOF_CHAR);
}

TEST(CharSources, StringReaderNamesItsTextShortened) {
    const std::string longText = std::string(40, 'a') + std::string(40, 'b');
    EXPECT_EQ(StringInputStreamReader("short").getName(), "short");
    // The 80-character text is named by its first 30 and last 31 characters joined by '...'; the
    // short text is named by itself.
    EXPECT_EQ(StringInputStreamReader(longText).getName(),
              std::string(30, 'a') + "..." + std::string(31, 'b'));
}

TEST(CharSources, HandleReaderReportsTheEndForeverOnceMet) {
    ReaderOver r(Kind::Handle, "a");
    ASSERT_EQ(r->nextChar(), 'a');
    ASSERT_EQ(r->nextChar(), EOF_CHAR);
    // Once the handle reader has met the end, a given-back 'a' is not read back: curChar and
    // nextChar still give EOF_CHAR.
    r->unreadChar('a');
    EXPECT_EQ(r->curChar(), EOF_CHAR);
    EXPECT_EQ(r->nextChar(), EOF_CHAR);
    EXPECT_TRUE(r->eof());
}

TEST(CharSources, ClosedHandleReaderReadsAsEnded) {
    TempDir dir;
    FileInputStreamReader r(std::fopen(dir.write("f", "abc").c_str(), "rb"), "f");
    EXPECT_EQ(r.curChar(), 'a');
    // close sets the handle to null. Afterwards each read reports the end instead of failing, and
    // a second close is accepted.
    r.close();
    EXPECT_EQ(r.file, nullptr);
    EXPECT_EQ(r.curChar(), EOF_CHAR);
    EXPECT_EQ(r.nextChar(), EOF_CHAR);
    EXPECT_TRUE(r.eof());
    r.skipChar(); // takes the character curChar gave back, and nothing after it
    r.skipChar();
    r.close();
}

TEST(CharSources, GivenBackEndMarkStopsTheBufferedReader) {
    ReaderOver r(Kind::Buffered, "abc");
    ASSERT_EQ(r->nextChar(), 'a');
    // In the buffered reader a given-back EOF_CHAR acts as an end mark: eof turns true although
    // 'bc' is still in the file.
    r->unreadChar(EOF_CHAR);
    EXPECT_TRUE(r->eof());
    EXPECT_EQ(r->curChar(), EOF_CHAR);
    EXPECT_EQ(r->nextChar(), EOF_CHAR);
    EXPECT_EQ(r->nextChar(), EOF_CHAR) << "an end mark is never passed";
    // A character given back in front of the mark is read first. After it, the mark returns
    // EOF_CHAR on each read.
    r->unreadChar('x');
    EXPECT_EQ(takeAll(*r, 3), std::vector<int>({'x', EOF_CHAR, EOF_CHAR}));
}

TEST(CharSources, BlockOfExactlyAMillionBytesIsReadAtOnce) {
    // The block read at once is the buffer minus the room kept for giving back; the test pins it
    // at 1000000 bytes.
    const int block =
        BufferedFileInputStreamReader::BUFFER_SIZE - BufferedFileInputStreamReader::MAX_UNREAD_COUNT;
    ASSERT_EQ(block, 1000000);
    std::string content(block, 'x');
    content[0] = 'a';
    content[block - 1] = 'z';
    ReaderOver r(Kind::Buffered, content);
    auto& b = static_cast<BufferedFileInputStreamReader&>(*r);
    ASSERT_EQ(b.curChar(), 'a');
    // After the first access bufferPos is 1000000 and bufferEnd is 2000000. The block sits above
    // 1000000 bytes of give-back room, so MAX_UNREAD_COUNT is 1000000 and BUFFER_SIZE is 2000000.
    EXPECT_EQ(b.bufferPos, 1000000);
    EXPECT_EQ(b.bufferEnd, 2000000);
    // Takes 999999 bytes, leaving only the last 'z' of the first block.
    for (int i = 0; i + 1 < block; i++)
        b.nextChar();
    EXPECT_EQ(b.nextChar(), 'z');
    EXPECT_EQ(b.bufferEnd, 2000000) << "the last byte came from the first block";
    // The access after the last byte reads 0 bytes into a new block, so bufferEnd falls to 1000000
    // + 0.
    EXPECT_EQ(b.nextChar(), EOF_CHAR);
    EXPECT_EQ(b.bufferEnd, 1000000) << "the next access read 0 bytes";
    EXPECT_TRUE(b.eof());
}

TEST(CharSources, GiveBackRightAfterARefillGoesBelowTheBlock) {
    // The content is 1000001 bytes. The first block holds 1000000 of them, ending with 'y' at
    // index 999999, and a second block holds only 'z'.
    std::string content(1000001, 'x');
    content[999999] = 'y';
    content[1000000] = 'z';
    ReaderOver r(Kind::Buffered, content);
    auto& b = static_cast<BufferedFileInputStreamReader&>(*r);
    for (int i = 0; i < 999999; i++)
        b.nextChar();
    ASSERT_EQ(b.nextChar(), 'y');
    ASSERT_EQ(b.nextChar(), 'z'); // a second block read for the last byte
    // bufferEnd 1000001 is the give-back room of 1000000 plus the single byte of the second block.
    EXPECT_EQ(b.bufferEnd, 1000001);
    // Three give-backs move bufferPos from 1000001 down to 999998, into the room below the block.
    // Giving back a line feed also lowers the line count from 1 to 0.
    b.unreadChar('z');
    b.unreadChar('y');
    b.unreadChar('\n');
    EXPECT_EQ(b.bufferPos, 999998) << "below MAX_UNREAD_COUNT";
    EXPECT_EQ(b.getLine(), 0);
    // The given-back characters are read in order, and the line feed raises the count back to 1.
    EXPECT_EQ(takeAll(b, 4), std::vector<int>({'\n', 'y', 'z', EOF_CHAR}));
    EXPECT_EQ(b.getLine(), 1);
}

// The line count of the bulk runs, eight bytes at a time: a line feed at every place of a word and of the
// tail, next to the bytes closest to it (0x0B, 0x09, 0x8A, 0xFF, 0x00), at every alignment.
TEST(CharSources, LineFeedsAreCountedAtEveryPlaceOfTheWords) {
    const std::string neighbours = "\x0B\x09\x8A\xFF\x00a";
    // Covers every length up to 25 and each place of a first line feed, with a second one three
    // bytes later when it fits. Each text is checked at three start alignments.
    for (size_t length = 0; length <= 25; length++) {
        for (size_t at = 0; at < length; at++) {
            std::string text;
            for (size_t i = 0; i < length; i++)
                text += neighbours[i % neighbours.size()];
            text[at] = '\n';
            if (at + 3 < length)
                text[at + 3] = '\n';
            // The three-byte prefix lets the start pointer move back by 0 to 2 bytes. The prefix
            // bytes taken in are part of both the counted range and the expected count.
            const std::string padded = "xyz" + text;
            for (size_t shift = 0; shift < 3; shift++) {
                const char* from = padded.data() + 3 - shift;
                // The expected count is std::count over exactly the range handed to the function.
                const int expected = int(std::count(from, from + shift + length, '\n'));
                EXPECT_EQ(dazezir::__dazezir_countLineFeeds(from, from + shift + length), expected)
                    << "length " << length << ", line feed at " << at << ", shift " << shift;
            }
        }
    }
    // A run made only of line feeds must count all 100.
    const std::string lines(100, '\n');
    EXPECT_EQ(dazezir::__dazezir_countLineFeeds(lines.data(), lines.data() + lines.size()), 100);
}

TEST(CharSources, TakeRunPassesOverOrdinaryCharactersOfTheBlockOnly) {
    // The first argument of takeRun is the stopping test: a run ends before the first character it
    // accepts. The second caps the length, and the third, when not null, receives the characters
    // taken.
    const auto blank = [](char c) { return c == ' ' || c == '\n'; };
    ReaderOver r(Kind::Buffered, "abc def\n\n\xffgh");
    auto& b = static_cast<BufferedFileInputStreamReader&>(*r);
    std::string out = "<";
    // Before any access no block is loaded, so takeRun takes nothing and leaves out as '<'.
    EXPECT_EQ(b.takeRun(blank, 100, &out), 0u) << "nothing is read from the file";
    ASSERT_EQ(b.curChar(), 'a');
    // The cap stops the run after 2 characters, which are appended to out.
    EXPECT_EQ(b.takeRun(blank, 2, &out), 2u);
    EXPECT_EQ(out, "<ab");
    // The run goes on to 'c' and stops before the space, taking 1.
    EXPECT_EQ(b.takeRun(blank, 100, &out), 1u);
    EXPECT_EQ(out, "<abc");
    EXPECT_EQ(b.curChar(), ' ');
    EXPECT_EQ(b.takeRun([](char c) { return c != ' ' && c != '\n'; }, 100, NULL), 1u);
    EXPECT_EQ(b.nextChar(), 'd');
    // From 'e' the run takes e, f, two line feeds, 0xFF, g and h, 7 bytes in all, and stops at the
    // end of the data.
    EXPECT_EQ(b.takeRun([](char c) { return c == 'x'; }, 100, NULL), 7u) << "0xFF is an ordinary byte";
    EXPECT_EQ(b.getLine(), 3) << "line feeds taken are counted";
    // 'h' is given back, then an end mark in front of it; the run meets the mark first and takes
    // 0.
    b.unreadChar('h');
    b.unreadChar(EOF_CHAR);
    EXPECT_EQ(b.takeRun([](char) { return false; }, 100, NULL), 0u) << "an end mark stops a run";
}

TEST(CharSources, ReaderFailuresEndTheRun) {
    TempDir dir;
    const std::string path = dir.write("f", "abc");
    const struct {
        const char* what;
        std::function<void()> body;
        std::string out;
        std::string err;
    } cases[] = {
        {"string reader gives back at position 0",
         [] {
             // The string reader has no position below 0 to write into, so giving back before any
             // read fails.
             StringInputStreamReader s("a");
             s.unreadChar('x');
         },
         "", "FAIL FileFileInputStreamReader::unreadChar(int): pos == 0.\n"},
        {"buffered reader gives back more than the room below the block",
         [&] {
             BufferedFileInputStreamReader b(std::fopen(path.c_str(), "rb"), "f");
             // Before any read the buffered reader has exactly 1000000 places below its block. The
             // 1000000 give-backs fit, and the next one fails.
             for (int i = 0; i < 1000000; i++)
                 b.unreadChar('x');
             std::printf("room for 1000000\n");
             b.unreadChar('x');
         },
         "room for 1000000\n", "FAIL BufferedFileInputStreamReader::unreadChar(int): bufferPos < 0\n"},
        {"buffered reader read after close",
         [&] {
             BufferedFileInputStreamReader b(std::fopen(path.c_str(), "rb"), "my name");
             // A read after close fails and names the stream.
             b.close();
             b.curChar();
         },
         "", "FAIL BufferedFileInputStreamReader: file == NULL (my name)\n"},
        {"buffered reader over a handle that cannot be read",
         [&] {
             // A directory is handed over as the file; its first read fails and is reported with
             // the given name.
             BufferedFileInputStreamReader b(std::fopen(dir.path().c_str(), "rb"), "a directory");
             b.curChar();
         },
         "", "FAIL BufferedFileInputStreamReader: unable to read (a directory)\n"},
    };
    for (const auto& c : cases) {
        // Each failure ends the child with exit 3 and a FAIL line; out shows how far the body got.
        const ChildResult r = runInChild(c.body);
        EXPECT_EQ(r.exitCode, 3) << c.what << " " << r;
        EXPECT_EQ(r.out, c.out) << c.what;
        EXPECT_EQ(r.err, c.err) << c.what;
    }
}
