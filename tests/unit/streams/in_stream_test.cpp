// The stream core: opening and closing, the size limit, missing files, lenient and strict line ends, the
// character-level expectations and how their failures are reported by the stream's role.
#include <gtest/gtest.h>

#include "dazezir.h"
#include "support/child_process.h"
#include "support/temp_files.h"
#include "unit/streams/stream_sources.h"

#include <cstdio>
#include <functional>
#include <string>
#include <typeinfo>
#include <unistd.h>
#include <vector>

namespace {

// The message a _pe raised on a stream ends with, by the stream's role: the contestant output keeps the
// verdict, the test input turns it into a failure that names the stream.
std::string reported(TMode mode, const std::string& message, const std::string& streamName) {
    // The contestant output (_output) keeps the format verdict without a stream name. Any other
    // role fails and names the stream in parentheses.
    if (mode == _output)
        return "wrong output format " + message + "\n";
    return "FAIL " + message + " (" + streamName + ")\n";
}

int exitCodeOf(TMode mode) {
    // Exit 2 goes with the wrong output format line and 3 with FAIL, matching reported.
    return mode == _output ? 2 : 3;
}

} // namespace

TEST(InStream, DefaultStreamIsClosedWithDefaultLimits) {
    // A default stream is closed, has no reader and no element index, and carries the size, token
    // and message limits checked below.
    InStream s;
    EXPECT_EQ(s.reader, nullptr);
    EXPECT_EQ(s.lastReadLine, -1);
    EXPECT_EQ(s.streamName, "");
    EXPECT_EQ(s.mode, _input);
    EXPECT_FALSE(s.opened);
    EXPECT_FALSE(s.standardHandle);
    EXPECT_FALSE(s.strict);
    EXPECT_EQ(s.elementIndex, NO_ELEMENT_INDEX);
    EXPECT_EQ(s.fileSizeLimit, 134217728);
    EXPECT_EQ(s.tokenLengthLimit, 33554432);
    EXPECT_EQ(s.messageLengthLimit, 32000);
}

TEST(InStream, NamedFileOpensWithABufferedReader) {
    TempDir dir;
    const std::string path = dir.write("in.txt", "abc");
    InStream s;
    // Opening a named file uses the buffered reader, records the path as the name and keeps the
    // mode. close drops both the reader and the opened flag.
    s.init(path, _answer);
    EXPECT_TRUE(s.opened);
    EXPECT_FALSE(s.standardHandle);
    EXPECT_EQ(s.streamName, path);
    EXPECT_EQ(s.mode, _answer);
    ASSERT_NE(s.reader, nullptr);
    EXPECT_EQ(typeid(*s.reader), typeid(BufferedFileInputStreamReader));
    EXPECT_EQ(s.readChar(), 'a');
    s.close();
    EXPECT_FALSE(s.opened);
    EXPECT_EQ(s.reader, nullptr);
}

TEST(InStream, StandardHandlesOpenWithTheHandleReaderAndTheirNames) {
    const ChildResult r = runInChild(
        [] {
            const struct {
                std::FILE* handle;
                TMode mode;
            } cases[] = {{stdin, _output}, {stdout, _input}, {stderr, _answer}};
            for (const auto& c : cases) {
                // A standard handle marks the stream standardHandle, names it after the handle and
                // uses the handle reader whatever the mode. Modes print as 0 for _input, 1 for
                // _output and 2 for _answer.
                InStream* s = &keptStream();
                s->init(c.handle, c.mode);
                std::printf("%s %d %d %d %s\n", s->streamName.c_str(), s->opened, s->standardHandle, s->mode,
                            typeid(*s->reader) == typeid(FileInputStreamReader) ? "handle" : "other");
            }
            InStream* in = &keptStream();
            in->init(stdin, _input);
            // The child's standard input holds 'hi'. The first character is stored first because
            // the order in which printf's arguments are evaluated is unspecified.
            const int first = in->readChar();
            std::printf("%c%c\n", first, in->readChar());
        },
        "hi");
    EXPECT_EQ(r.exitCode, 0) << r;
    EXPECT_EQ(r.out, "stdin 1 1 1 handle\nstdout 1 1 0 handle\nstderr 1 1 2 handle\nhi\n");
}

TEST(InStream, OtherHandleOnAFreshStreamOpensTheFileNamedUntitled) {
    TempDir dir;
    dir.write("untitled", "from untitled");
    const std::string other = dir.write("other", "from other");
    const ChildResult r = runInChild([&] {
        // The working directory becomes the temp dir so that the file named untitled is found
        // there. If chdir fails, the body prints nothing and the comparison fails.
        if (chdir(dir.path().c_str()) != 0)
            return;
        InStream s;
        // A handle that is none of the standard three is not read. The fresh stream opens the file
        // 'untitled' instead and is not marked standardHandle.
        s.init(std::fopen(other.c_str(), "rb"), _input);
        std::printf("%s %d %s\n", s.streamName.c_str(), s.standardHandle, s.readLine().c_str());
    });
    EXPECT_EQ(r.out, "untitled 0 from untitled\n") << r;
}

TEST(InStream, StringStreamTakesRulesAndRoleOfItsBaseButNotItsLimits) {
    InStream base;
    base.streamName = "in.txt";
    base.mode = _answer;
    base.strict = true;
    base.tokenLengthLimit = 5;
    base.fileSizeLimit = 5;
    base.elementIndex = 3;
    // A stream over a string takes its base's name prefixed by 'based on ', and its role and
    // strictness. It starts with the default limits, no element index and line -1, and reads
    // through the string reader.
    InStream s(base, "x y");
    EXPECT_EQ(s.streamName, "based on in.txt");
    EXPECT_EQ(s.mode, _answer);
    EXPECT_TRUE(s.strict);
    EXPECT_TRUE(s.opened);
    EXPECT_FALSE(s.standardHandle);
    EXPECT_EQ(s.lastReadLine, -1);
    EXPECT_EQ(s.elementIndex, NO_ELEMENT_INDEX);
    EXPECT_EQ(s.tokenLengthLimit, 33554432);
    EXPECT_EQ(s.fileSizeLimit, 134217728);
    EXPECT_EQ(typeid(*s.reader), typeid(StringInputStreamReader));
    EXPECT_EQ(s.readChar(), 'x');
}

TEST(InStream, MissingFileFailsByTheStreamsRole) {
    TempDir dir;
    const std::string path = dir.file("missing.txt");
    const struct {
        TMode mode;
        int exitCode;
        std::string err;
    } cases[] = {
        {_input, 0, ""},
        {_output, 2, "wrong output format Output file not found: \"" + path + "\"\n"},
        {_answer, 3, "FAIL Answer file not found: \"" + path + "\"\n"},
    };
    for (const auto& c : cases) {
        const ChildResult r = runInChild([&] {
            InStream s;
            // A missing file is no error for _input: the stream stays closed without a reader and
            // init returns. For _output and _answer, init does not return; the child ends with 2
            // or 3 and the path in quotes.
            s.init(path, c.mode);
            std::printf("opened %d, reader %d\n", s.opened, s.reader != nullptr);
        });
        EXPECT_EQ(r.exitCode, c.exitCode) << r;
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, c.exitCode == 0 ? "opened 0, reader 0\n" : "");
    }
}

TEST(InStream, StreamWithoutReaderReadsAsEmptyInput) {
    for (bool strict : {false, true}) {
        const ChildResult r = runInChild([&] {
            InStream s;
            // There is no such file, so every read below meets a stream without a reader.
            s.init("/nonexistent/in.txt", _input);
            s.strict = strict;
            s.skipBlanks();
            s.skipChar();
            s.unreadChar('x'); // dropped: there is nowhere to keep it
            // With no reader, each character read prints 255, eof and seekEof answer 1, and
            // lastReadLine stays -1.
            std::printf("%d %d %d %d %d %d %d %d", s.curChar(), s.nextChar(), s.readChar(), s.eof(),
                        s.seekEof(), s.eoln(), s.seekEoln(), s.lastReadLine);
            // readEof succeeds on the missing input. readEoln is only tried under lenient rules,
            // where the end counts as a line end.
            s.readEof();
            if (!strict)
                s.readEoln();
            std::printf(" ok\n");
        });
        EXPECT_EQ(r.exitCode, 0) << r;
        // Lenient rules take the end of input as a line end, strict rules do not.
        EXPECT_EQ(r.out, strict ? "255 255 255 1 1 0 0 -1 ok\n" : "255 255 255 1 1 1 1 -1 ok\n");
    }
    // Reads that need a character fail as at the end, which the message shows as the byte 0xFF in
    // quotes. Strict readEoln wants a real line end.
    const struct {
        bool strict;
        std::function<void(InStream&)> read;
        std::string err;
    } failures[] = {
        {false, [](InStream& s) { s.readChar('a'); }, "FAIL Unexpected character '\xff', but 'a' expected"},
        {true, [](InStream& s) { s.readSpace(); }, "FAIL Unexpected character '\xff', but ' ' expected"},
        {true, [](InStream& s) { s.readEoln(); }, "FAIL Expected EOLN"},
    };
    for (const auto& c : failures) {
        const ChildResult r = runInChild([&] {
            InStream s;
            s.init("/nonexistent/in.txt", _input);
            s.strict = c.strict;
            c.read(s);
        });
        // The stream is _input, so each failure is FAIL with exit 3 and the path appended.
        EXPECT_EQ(r.exitCode, 3) << r;
        EXPECT_EQ(r.err, c.err + " (/nonexistent/in.txt)\n");
    }
}

TEST(InStream, FileLargerThanTheSizeLimitIsRefused) {
    TempDir dir;
    const std::string atLimit = dir.write("ten.txt", "0123456789");
    const std::string aboveLimit = dir.write("eleven.txt", "0123456789a");
    for (TMode mode : {_input, _output, _answer}) {
        const ChildResult r = runInChild([&] {
            InStream s;
            // The limit is set before init and holds through both opens: the 10-byte file is read
            // whole and the 11-byte one is refused.
            s.fileSizeLimit = 10;
            s.init(atLimit, mode);
            std::printf("%s\n", s.readWord().c_str());
            // init of the oversized file does not return; the child ends with the role's code.
            s.init(aboveLimit, mode);
        });
        EXPECT_EQ(r.out, "0123456789\n");
        EXPECT_EQ(r.exitCode, exitCodeOf(mode)) << r;
        EXPECT_EQ(r.err, reported(mode, "File size exceeds 10 bytes, size is 11", aboveLimit));
    }
}

TEST(InStream, ResetReadsANamedFileAgainButRefusesAStandardHandle) {
    TempDir dir;
    InStream s;
    s.init(dir.write("in.txt", "ab"), _input);
    s.readChar();
    // reset on a named file reopens it, so reading starts again at 'a'.
    s.reset();
    EXPECT_EQ(s.readChar(), 'a');

    const ChildResult r = runInChild(
        [] {
            InStream* out = &keptStream();
            out->init(stdin, _output);
            // On a standard handle reset fails with FAIL and exit 3, although the stream's role is
            // _output.
            out->reset(stdin);
        },
        "x");
    EXPECT_EQ(r.exitCode, 3) << r;
    EXPECT_EQ(r.err, "FAIL Can't reset standard handle\n");
}

TEST(InStream, InitOnAnOpenStreamClosesItFirst) {
    TempDir dir;
    const std::string first = dir.write("first.txt", "first");
    const std::string second = dir.write("second.txt", "second");
    InStream s;
    s.init(first, _input);
    EXPECT_EQ(s.readChar(), 'f');
    // init on an open stream closes it first and adopts the new name and mode.
    s.init(second, _answer);
    EXPECT_EQ(s.streamName, second);
    EXPECT_EQ(s.readWord(), "second");
    // A missing _input file after an open one leaves the stream closed with no reader.
    s.init(dir.file("missing.txt"), _input);
    EXPECT_EQ(s.reader, nullptr);
    EXPECT_FALSE(s.opened);

    // Standard input stays open for the new source: reading goes on where it was.
    const ChildResult r = runInChild(
        [] {
            InStream* in = &keptStream();
            in->init(stdin, _input);
            const std::string one = in->readWord();
            // Opening stdin again keeps the handle's position, so the second word read is 'two'.
            in->init(stdin, _input);
            std::printf("%s %s\n", one.c_str(), in->readWord().c_str());
        },
        "one two");
    EXPECT_EQ(r.out, "one two\n") << r;
}

TEST(InStream, LineEndsFollowTheStreamsRules) {
    // eoln's answer and the character read after it, strict and lenient. The strict line end is the
    // platform's text line end, here a bare line feed.
    const struct {
        // Each case prints eoln's answer and the next character. A 255 shows that eoln took the
        // line end and reached the end. Lenient rules accept a line feed, a carriage return with a
        // line feed, or the end; strict rules accept only the line feed. A lone or doubled
        // carriage return is left unread (13), and two line feeds lose only one.
        std::string content;
        bool strict;
        std::string out;
    } cases[] = {
        {"\n", false, "1 255"},  {"\r\n", false, "1 255"},  {"", false, "1 255"},    {"\rx", false, "0 13"},
        {"x\n", false, "0 120"}, {"\r\r\n", false, "0 13"}, {"\n\n", false, "1 10"}, {"\n", true, "1 255"},
        {"\r\n", true, "0 13"},  {"", true, "0 255"},       {"\rx", true, "0 13"},   {"x\n", true, "0 120"},
        {"\n\n", true, "1 10"},
    };
    const StreamRunner runner;
    // Every source kind in kAllSources runs every case, so all the readers must agree.
    for (Source source : kAllSources) {
        for (const auto& c : cases) {
            const ChildResult r = runner.run(source, c.content, _input, c.strict, [](InStream& s) {
                // eoln is stored first because the order in which printf's arguments are evaluated
                // is unspecified.
                const bool eoln = s.eoln();
                std::printf("%d %d", eoln, s.nextChar());
            });
            EXPECT_EQ(r.out, c.out) << sourceName(source) << " strict " << c.strict << " on "
                                    << ::testing::PrintToString(c.content) << " " << r;
        }
    }
}

TEST(InStream, SeekingSkipsOnlyWhatEachOperationSkips) {
    // seekEoln skips spaces and tabs only; seekEof skips all white space, in both modes; eof skips nothing.
    const struct {
        // Strict seekEoln on ' \r\n' skips the space and stops at the carriage return. On a line
        // feed then ' x', it takes the line feed and leaves the space (32). Strict seekEof on ' \n
        // x' passes the line feed too and stops at 'x'.
        std::string content;
        bool strict;
        std::function<int(InStream&)> op;
        std::string out;
    } cases[] = {
        {"  \t\n", false, [](InStream& s) { return s.seekEoln(); }, "1 255"},
        {"  \t\n", true, [](InStream& s) { return s.seekEoln(); }, "1 255"},
        {"  x", false, [](InStream& s) { return s.seekEoln(); }, "0 120"},
        {" \r\n", true, [](InStream& s) { return s.seekEoln(); }, "0 13"},
        {"\n x", false, [](InStream& s) { return s.seekEoln(); }, "1 32"},
        {" \t\r\n ", false, [](InStream& s) { return s.seekEof(); }, "1 255"},
        {" \t\r\n ", true, [](InStream& s) { return s.seekEof(); }, "1 255"},
        {" \n x", true, [](InStream& s) { return s.seekEof(); }, "0 120"},
        {" \t\r\n ", false, [](InStream& s) { return s.eof(); }, "0 32"},
        {"", true, [](InStream& s) { return s.eof(); }, "1 255"},
    };
    const StreamRunner runner;
    for (Source source : kAllSources) {
        for (const auto& c : cases) {
            const ChildResult r = runner.run(source, c.content, _input, c.strict, [&](InStream& s) {
                // The answer is stored before printing, so the operation runs before nextChar.
                const int answer = c.op(s);
                std::printf("%d %d", answer, s.nextChar());
            });
            EXPECT_EQ(r.out, c.out) << sourceName(source) << " on " << ::testing::PrintToString(c.content)
                                    << r;
        }
    }
}

TEST(InStream, ReadCharExpectsExactlyTheGivenCharacter) {
    const struct {
        // Strict rules throughout. The message quotes a printable character, shows line feed and
        // carriage return as #10 and #13, and shows the end as the byte 0xFF in quotes.
        std::string content;
        char expected;
        std::string message; // empty when the read succeeds
    } cases[] = {
        {"a", 'a', ""},
        {" ", ' ', ""},
        {"b", 'a', "Unexpected character 'b', but 'a' expected"},
        {"\n", ' ', "Unexpected character #10, but ' ' expected"},
        {"\r", ' ', "Unexpected character #13, but ' ' expected"},
        {"\t", ' ', "Unexpected character '\t', but ' ' expected"},
        {"", 'a', "Unexpected character '\xff', but 'a' expected"},
    };
    const StreamRunner runner;
    for (Source source : kAllSources) {
        for (TMode mode : {_input, _output}) {
            for (const auto& c : cases) {
                const ChildResult r = runner.run(source, c.content, mode, true, [&](InStream& s) {
                    // readSpace is used for an expected space and readChar(c) for the rest; both
                    // return the character read.
                    const char got = c.expected == ' ' ? s.readSpace() : s.readChar(c.expected);
                    std::printf("%c", got);
                });
                const std::string what = std::string(sourceName(source)) + " " + c.content;
                if (c.message.empty()) {
                    EXPECT_EQ(r.exitCode, 0) << what << r;
                    EXPECT_EQ(r.out, std::string(1, c.expected)) << what;
                } else {
                    // A failed read exits by the role: 2 with the wrong output format line on
                    // _output, or 3 with FAIL and the source's name on _input.
                    EXPECT_EQ(r.exitCode, exitCodeOf(mode)) << what << r;
                    EXPECT_EQ(r.err, reported(mode, c.message, runner.name(source))) << what;
                }
            }
        }
    }
}

TEST(InStream, ReadEolnAndReadEofByTheRules) {
    const struct {
        // Strict readEoln accepts only a bare line feed right after the 5. Lenient rules also
        // accept a carriage return with a line feed, or the end. readEof fails on '5' plus a line
        // feed under both rules, since the line feed is left unread.
        std::string content;
        bool strict;
        bool eof; // readEof after the 5 instead of readEoln
        std::string message;
    } cases[] = {
        {"5\n", true, false, ""},
        {"5\r\n", true, false, "Expected EOLN"},
        {"5", true, false, "Expected EOLN"},
        {"5 \n", true, false, "Expected EOLN"},
        {"5\n", false, false, ""},
        {"5\r\n", false, false, ""},
        {"5", false, false, ""},
        {"5", true, true, ""},
        {"5\n", true, true, "Expected EOF"},
        {"5\n", false, true, "Expected EOF"},
    };
    const StreamRunner runner;
    for (Source source : kAllSources) {
        for (const auto& c : cases) {
            const ChildResult r = runner.run(source, c.content, _input, c.strict, [&](InStream& s) {
                s.readChar('5');
                if (c.eof)
                    s.readEof();
                else
                    s.readEoln();
                std::printf("ok");
            });
            const std::string what =
                std::string(sourceName(source)) + " " + ::testing::PrintToString(c.content);
            if (c.message.empty()) {
                EXPECT_EQ(r.out, "ok") << what << r;
            } else {
                EXPECT_EQ(r.exitCode, 3) << what << r;
                EXPECT_EQ(r.err, reported(_input, c.message, runner.name(source))) << what;
            }
        }
    }
}

TEST(InStream, ReadEofIsCountedOnlyOnTheInputStreamWhileTheGuardIsAlive) {
    TempDir dir;
    const std::string path = dir.write("in.txt", " ");
    const struct {
        InStream* stream;
        bool guardAlive;
        int count;
    } cases[] = {{&inf, true, 1}, {&inf, false, 0}, {&ouf, true, 0}, {&ans, true, 0}};
    for (const auto& c : cases) {
        const ChildResult r = runInChild([&] {
            // alive is set before any read. readEof is called twice, so the printed count is 2 on
            // inf while alive, and 0 when the guard is down or on ouf or ans.
            DazezirFinalizeGuard::alive = c.guardAlive;
            // Each stream is opened as _input on the same file, so only the stream object differs
            // between cases.
            c.stream->init(path, _input);
            c.stream->readChar(' ');
            c.stream->readEof();
            c.stream->readEof();
            std::printf("%d", dazezirFinalizeGuard.readEofCount);
        });
        EXPECT_EQ(r.out, std::to_string(c.count * 2)) << r;
    }
}

TEST(InStream, GivenBackCharKeepsItsSign) {
    // A char 0xFF goes back as -1, not as EOF_CHAR, and every reader hands it out again as -1.
    const StreamRunner runner;
    for (Source source : kAllSources) {
        const ChildResult r = runner.run(source, "ab", _input, false, [](InStream& s) {
            s.nextChar();
            // After 'a' is taken, the char 0xFF is given back. It reads as -1, then 'b' (98)
            // follows; it is stored first for the order of printf's arguments.
            s.unreadChar('\xff');
            const int first = s.nextChar();
            std::printf("%d %d", first, s.nextChar());
        });
        EXPECT_EQ(r.out, "-1 98") << sourceName(source) << r;
    }
}

TEST(InStream, ValidatorMessagesCarryTheLineOfTheFailedRead) {
    const struct {
        std::string input;
        std::string err;
    } cases[] = {
        {"1\n2\n3x\n", "FAIL Expected EOLN (stdin, line 3)\n"},
        {"1\n2\n3\n\n", "FAIL Expected EOF (stdin, line 4)\n"},
        {"1\r\n2\n3\n", "FAIL Expected EOLN (stdin, line 1)\n"},
        {"1\n\n", "FAIL Unexpected character #10, but '2' expected (stdin, line 2)\n"},
    };
    for (const auto& c : cases) {
        const ChildResult r = runInChild(
            [] {
                dazezirMode = _validator;
                inf.init(stdin, _input);
                inf.strict = true;
                for (char digit : {'1', '2', '3'}) {
                    inf.readChar(digit);
                    inf.readEoln();
                }
                inf.readEof();
                inf.readEof();
            },
            c.input);
        EXPECT_EQ(r.exitCode, 3) << r;
        EXPECT_EQ(r.err, c.err) << ::testing::PrintToString(c.input);
    }
}

TEST(InStream, LinesAreCountedThroughBlocksOfANamedFile) {
    TempDir dir;
    // 1500000 line feeds exceed the 1000000-byte block, so the count must carry over a refill. A
    // space, a tab, a space and x follow them.
    const std::string path = dir.write("in.txt", std::string(1500000, '\n') + " \t x");
    const ChildResult r = runInChild([&] {
        dazezirMode = _validator;
        inf.init(path, _input);
        inf.strict = true;
        std::printf("%d", inf.seekEof());
        inf.readChar('y');
    });
    EXPECT_EQ(r.out, "0");
    EXPECT_EQ(r.err, "FAIL Unexpected character 'x', but 'y' expected (" + path + ", line 1500001)\n") << r;
}

TEST(InStream, StreamOverAStringOfAStrictInputHasNoLineInItsMessages) {
    const ChildResult r = runInChild(
        [] {
            dazezirMode = _validator;
            inf.init(stdin, _input);
            inf.strict = true;
            inf.readChar('a');
            inf.readEoln();
            // part is based on the strict inf in validator mode but reads from the string. Its
            // failure names 'based on stdin' and no line, since the string reader counts none.
            InStream part(inf, "x\ny");
            part.readChar('x');
            part.readEoln();
            part.readChar('z');
        },
        "a\n");
    EXPECT_EQ(r.exitCode, 3) << r;
    EXPECT_EQ(r.err, "FAIL Unexpected character 'y', but 'z' expected (based on stdin)\n");
}

// A list's room grows with the elements read: a size taken from the contestant's output (a hundred million
// announced, three there) must not claim memory for the elements that are missing, and a long list still
// reads every element across the growth steps.
TEST(InStream, ListRoomGrowsWithTheElementsRead) {
    StreamRunner runner;
    const ChildResult missing =
        runner.run(Source::String, "1 2 3", _output, false, [](InStream& s) { s.readTokens(100000000); });
    EXPECT_EQ(missing.exitCode, 2) << missing;
    EXPECT_EQ(missing.err, "wrong output format Unexpected end of file - token expected\n");
    // Room for all the tokens would be 3 GB; the forked test process itself accounts for a few MiB.
    if (kPeakMemoryIsBounded) {
        // Where kPeakMemoryIsBounded holds, the child's peak memory must stay under 64 MiB (the
        // value is in KiB).
        EXPECT_LT(missing.peakKiB, 64 * 1024) << missing;
    }

    std::string text;
    for (int i = 0; i < 200000; i++)
        text += std::to_string(i) + " ";
    const ChildResult all = runner.run(Source::String, text, _output, false, [](InStream& s) {
        // Reads 200000 values across the growth steps. The count, the number of values equal to
        // their index, and the final capacity must all be 200000.
        const std::vector<int> values = s.readInts(200000);
        long long sum = 0;
        for (size_t i = 0; i < values.size(); i++)
            sum += values[i] == int(i) ? 1 : 0;
        std::printf("%d %lld %d", int(values.size()), sum, int(values.capacity()));
    });
    EXPECT_EQ(all.out, "200000 200000 200000") << all;
}
