// Tokens, words and lines: lenient and strict reading, the token length limit, line ends, list forms with
// their sizes, names and index bases, pattern messages, and the same results from every kind of source.
#include <gtest/gtest.h>

#include "dazezir.h"
#include "support/child_process.h"
#include "support/temp_files.h"
#include "unit/streams/stream_sources.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Builds the expected error text. Outside _output mode every failure is a FAIL line ending with
// the stream's name in parentheses, whatever result was requested. In _output mode the text starts
// with "wrong answer " for _wa and "wrong output format " for any other result, and no name
// follows. Example: reported(_input, _pe, "X", "f") gives "FAIL X (f)\n", and reported(_output,
// _pe, "X", "f") gives "wrong output format X\n".
std::string reported(TMode mode, TResult requested, const std::string& message,
                     const std::string& streamName) {
    if (mode != _output)
        return "FAIL " + message + " (" + streamName + ")\n";
    return (requested == _wa ? "wrong answer " : "wrong output format ") + message + "\n";
}

// Gives the exit code that goes with reported(): 3 in any mode but _output, and in _output mode 1
// for _wa and 2 for every other result. Example: a presentation error while reading output exits
// with 2.
int exitCodeOf(TMode mode, TResult requested) {
    if (mode != _output)
        return 3;
    return requested == _wa ? 1 : 2;
}

// Puts each item in brackets with no separator, so an empty item shows as [] and the number of
// items can be counted from the output.
void printList(const std::vector<std::string>& items) {
    for (const std::string& item : items)
        std::printf("[%s]", item.c_str());
}

} // namespace

// The text has a leading space, then CR LF, then tab, and ends with the bytes 0x01 and 0x80 before
// 'x'. Those two bytes are expected inside the third token, so they count as token characters and
// not as white space.
TEST(TokenReaders, LenientTokenSkipsWhiteSpaceAndGivesBackWhatEndsIt) {
    const StreamRunner runner;
    for (Source source : kAllSources) {
        const ChildResult r =
            runner.run(source, "  abc def\r\n\t\x01\x80x\n", _input, false, [](InStream& s) {
                // readWord leaves the space after "abc" unread, so curChar then gives 32. The To
                // form overwrites the string it is given, and the expectation shows that
                // scratchToken still holds "def" from the read before it.
                const std::string first = s.readWord();
                const int next = s.curChar();
                const std::string second = s.readToken();
                std::string third = "reused storage";
                s.readWordTo(third);
                std::printf("%s %d %s %s %s %d", first.c_str(), next, second.c_str(), third.c_str(),
                            s.scratchToken.c_str(), s.seekEof());
            });
        EXPECT_EQ(r.out, "abc 32 def \x01\x80x def 1") << sourceName(source) << r;
    }
}

// Strict reading refuses white space where a token should start. Empty input, or input of white
// space only, is an unexpected end in both strict and lenient reading.
TEST(TokenReaders, TokenFailuresAreReportedByTheStreamsRole) {
    const struct {
        std::string content;
        bool strict;
        TResult requested;
        std::string message;
    } cases[] = {
        {" abc", true, _pe, "Unexpected white-space - token expected"},
        {"\nabc", true, _pe, "Unexpected white-space - token expected"},
        {"", true, _unexpected_eof, "Unexpected end of file - token expected"},
        {"", false, _unexpected_eof, "Unexpected end of file - token expected"},
        {" \r\n\t ", false, _unexpected_eof, "Unexpected end of file - token expected"},
    };
    const StreamRunner runner;
    for (Source source : kAllSources) {
        // _answer is checked beside _input: both use the FAIL form and exit code 3. In _output
        // mode _pe and _unexpected_eof both come out as "wrong output format" with exit code 2.
        for (TMode mode : {_input, _output, _answer}) {
            for (const auto& c : cases) {
                const ChildResult r =
                    runner.run(source, c.content, mode, c.strict, [](InStream& s) { s.readWord(); });
                const std::string what =
                    std::string(sourceName(source)) + " " + ::testing::PrintToString(c.content);
                EXPECT_EQ(r.exitCode, exitCodeOf(mode, c.requested)) << what << r;
                EXPECT_EQ(r.err, reported(mode, c.requested, c.message, runner.name(source))) << what;
            }
        }
    }
}

// A stream opened on a path that cannot be read has nothing to read. A token read and both line
// reads fail with exit code 3 and name the path, in strict and in lenient reading.
TEST(TokenReaders, ReaderlessStreamHasNoTokenAndNoLine) {
    const struct {
        std::function<void(InStream&)> read;
        std::string err;
    } cases[] = {
        {[](InStream& s) { s.readWord(); },
         "FAIL Unexpected end of file - token expected (/nonexistent/in)\n"},
        {[](InStream& s) { s.readLine(); }, "FAIL Expected line (/nonexistent/in)\n"},
        {[](InStream& s) { s.nextLine(); }, "FAIL Expected line (/nonexistent/in)\n"},
    };
    for (bool strict : {false, true}) {
        for (const auto& c : cases) {
            const ChildResult r = runInChild([&] {
                InStream s;
                s.init("/nonexistent/in", _input);
                s.strict = strict;
                c.read(s);
            });
            EXPECT_EQ(r.exitCode, 3) << r;
            EXPECT_EQ(r.err, c.err);
        }
    }
}

TEST(TokenReaders, TokenMayBeAsLongAsTheLimitAndNoLonger) {
    // 71 characters, one more than the limit of 70. Its first 70 characters are a token of exactly
    // the limit.
    const std::string seventyOne = std::string(35, 'a') + std::string(36, 'b');
    const struct {
        int limit;
        std::string token;
        // In the last case the first limit + 1 = 71 characters are shown, and because that prefix
        // is long it is cut down again to its first 30 and its last 31 characters around "...".
        std::string message; // empty when the token is accepted
    } cases[] = {
        {5, "abcde", ""},
        {5, "abcdef", "Length of token exceeds 5, token is 'abcdef...'"},
        {5, "abcdefghij", "Length of token exceeds 5, token is 'abcdef...'"},
        {1, "a", ""},
        {70, seventyOne.substr(0, 70), ""},
        {70, seventyOne + "ccc",
         "Length of token exceeds 70, token is '" + std::string(30, 'a') + "..." + std::string(31, 'b') +
             "...'"},
    };
    const StreamRunner runner;
    for (Source source : kAllSources) {
        for (TMode mode : {_input, _output}) {
            for (const auto& c : cases) {
                // The leading space is skipped because reading is lenient. The second word, "z",
                // checks that reading goes on right after an accepted token.
                const ChildResult r = runner.run(source, " " + c.token + " z", mode, false, [&](InStream& s) {
                    s.tokenLengthLimit = c.limit;
                    const std::string token = s.readWord();
                    std::printf("%s %s", token.c_str(), s.readWord().c_str());
                });
                if (c.message.empty()) {
                    EXPECT_EQ(r.out, c.token + " z") << sourceName(source) << r;
                } else {
                    EXPECT_EQ(r.exitCode, exitCodeOf(mode, _pe)) << sourceName(source) << r;
                    EXPECT_EQ(r.err, reported(mode, _pe, c.message, runner.name(source)))
                        << sourceName(source);
                }
            }
        }
    }
}

TEST(TokenReaders, TokenAcrossTheBlockBoundaryOfANamedFileKeepsLimitAndGiveBack) {
    // The token starts 10 bytes before the end of the first block of 1000000 bytes.
    const std::string before(999990, ' ');
    // The 22-character token starts at offset 999990 and ends at offset 1000011, so its bytes lie
    // in two blocks.
    const std::string token = std::string(20, 'x') + "yz";
    const StreamRunner runner;
    const ChildResult accepted =
        runner.run(Source::File, before + token + "\n", _input, false, [&](InStream& s) {
            // A limit equal to the token's length is accepted across the boundary. The character
            // after the token must still come back as the line feed, 10, with only the end left
            // after it.
            s.tokenLengthLimit = int(token.size());
            const std::string read = s.readWord();
            const int next = s.nextChar();
            std::printf("%s %d %d", read.c_str(), next, s.seekEof());
        });
    EXPECT_EQ(accepted.out, token + " 10 1") << accepted;
    // With the limit one below the length, all 22 characters are shown, which is limit + 1. The
    // message gives the full path because the source is a named file.
    const ChildResult refused =
        runner.run(Source::File, before + token + "\n", _input, false, [&](InStream& s) {
            s.tokenLengthLimit = int(token.size()) - 1;
            s.readWord();
        });
    EXPECT_EQ(refused.err,
              "FAIL Length of token exceeds 21, token is '" + token + "...' (" + runner.path + ")\n")
        << refused;
}

// The 0xFF byte in the middle must not end the token or count as the end of input. The first word
// takes all five bytes and eof() is 1 after it. The second word then fails, and the output printed
// before that failure is still expected.
TEST(TokenReaders, ByteFFIsATokenCharacterOnEverySource) {
    const StreamRunner runner;
    for (Source source : kAllSources) {
        const ChildResult r = runner.run(source,
                                         "ab\xff"
                                         "cd",
                                         _input, false, [](InStream& s) {
                                             const std::string first = s.readWord();
                                             std::printf("[%s] %d ", first.c_str(), s.eof());
                                             const std::string second = s.readWord();
                                             std::printf("[%s] %d", second.c_str(), s.eof());
                                         });
        EXPECT_EQ(r.out, "[ab\xff"
                         "cd] 1 ")
            << sourceName(source) << r;
        EXPECT_EQ(r.err, "FAIL Unexpected end of file - token expected (" + runner.name(source) + ")\n");
    }
}

TEST(TokenReaders, EndMarkGivenBackEndsAToken) {
    // Reading the token at the end of input gives back an end mark; characters given back after it stand
    // before it, and the next token stops at it. In a named file a mark given back in the middle of the text
    // (through the reader) ends a token or a line there too. Both ways, strict or not.
    const StreamRunner runner;
    for (bool strict : {false, true}) {
        for (Source source : {Source::String, Source::File}) {
            // After "ab" is read to the end, 'c' and then 'd' are given back. The last one given
            // back is read first, so the next word is "dc", and it stops at the end mark that is
            // still behind them.
            const ChildResult r = runner.run(source, "ab", _input, strict, [](InStream& s) {
                const std::string first = s.readWord();
                s.unreadChar('c');
                s.unreadChar('d');
                const std::string second = s.readWord();
                std::printf("%s %s %d", first.c_str(), second.c_str(), s.eof());
            });
            EXPECT_EQ(r.out, "ab dc 1") << sourceName(source) << " strict " << strict << r;
        }
        for (bool line : {false, true}) {
            // Two characters are read, an end mark is pushed under the stream straight into the
            // reader, and 'x' is given back through the stream. The token or line is then just
            // "x", and eof() is 1.
            const ChildResult r =
                runner.run(Source::File, "abcd efgh\n", _input, strict, [line](InStream& s) {
                    s.nextChar();
                    s.nextChar();
                    s.reader->unreadChar(EOF_CHAR);
                    s.unreadChar('x');
                    const std::string text = line ? s.readLine() : s.readWord();
                    std::printf("%s %d", text.c_str(), s.eof());
                });
            // A strict line has to end with a line feed. Ending at the given-back end mark fails
            // with "Expected EOLN", while a strict token is still accepted.
            if (line && strict)
                EXPECT_EQ(r.err, "FAIL Expected EOLN (" + runner.path + ")\n") << r;
            else
                EXPECT_EQ(r.out, "x 1") << "strict " << strict << " line " << line << r;
        }
    }
    // seekEof stops at an end given back after white space, and leaves it unread, on every reader that holds
    // a given-back end in the middle of the text (a string keeps the byte instead).
    for (Source source : {Source::File, Source::StdinInBlocks, Source::Stdin}) {
        // After 'a' is read, an end mark goes back into the reader and a space goes back through
        // the stream. seekEof skips the space, stops at the mark and does not take it: eof() still
        // holds, and only nextChar then takes the mark.
        const ChildResult r = runner.run(source, "ab cd", _input, false, [](InStream& s) {
            s.nextChar();
            s.reader->unreadChar(EOF_CHAR);
            s.unreadChar(' ');
            const bool atEnd = s.seekEof();
            const bool stillAtEnd = s.eof();
            std::printf("%d %d %d", atEnd, stillAtEnd, s.nextChar());
        });
        EXPECT_EQ(r.out, "1 1 255") << sourceName(source) << r;
    }
}

// A line read first lets the named file's reader pass over the rest of its block quickly; a carriage return
// or an end mark given back into that stretch afterwards still counts where it now stands.
TEST(TokenReaders, CarriageReturnOrEndMarkGivenBackAfterALineCountsInTheNextLine) {
    // The content is "ab\ncdef\nz\n". After the first line and two more characters, the rest of
    // the second line is "ef\n". Whatever is given back is read ahead of that rest.
    const struct {
        // Each character goes to the reader in turn, so the last one listed is read first: {'\r',
        // 'x'} is read as "x\ref", and the carriage return is dropped from the line like the lone
        // one in "a\rb".
        std::vector<int> givenBack; // in the order given back
        std::string secondLine;
    } cases[] = {
        {{'\r', 'x'}, "[xef] 0"},
        {{EOF_CHAR, 'x'}, "[x] 1"},
        {{EOF_CHAR}, "[] 1"},
        {{'y', 'x'}, "[xyef] 0"},
    };
    const StreamRunner runner;
    for (const auto& c : cases) {
        const ChildResult r = runner.run(Source::File, "ab\ncdef\nz\n", _input, false, [&](InStream& s) {
            s.curChar(); // the block is read, so the first line is read from it
            std::printf("[%s] ", s.readLine().c_str());
            s.nextChar();
            s.nextChar();
            for (int given : c.givenBack)
                s.reader->unreadChar(given);
            const std::string second = s.readLine();
            std::printf("[%s] %d", second.c_str(), s.eof());
        });
        EXPECT_EQ(r.out, "[ab] " + c.secondLine) << c.secondLine << r;
    }
}

// Each case is read four ways: by value and into a string, for both the Line and the String names.
// Past the end of input, lenient line reads give empty lines and do not fail.
TEST(TokenReaders, LenientLinesEndAtLineFeedCarriageReturnLineFeedOrTheEnd) {
    const struct {
        std::string content;
        std::string lines; // four lines read, each in brackets
    } cases[] = {
        {"ab\r\ncd", "[ab][cd][][]"},
        {"a\rb\n", "[ab][][][]"},
        {"a\r\r\nz", "[a\r][z][][]"},
        {"a\r", "[a][][][]"},
        {"\n\nx y\n", "[][][x y][]"},
        {"a\r\rb", "[a\rb][][][]"},
        {"\xff\x01\t \n", "[\xff\x01\t ][][][]"},
    };
    const StreamRunner runner;
    for (Source source : kAllSources) {
        for (const auto& c : cases) {
            const ChildResult r = runner.run(source, c.content, _input, false, [](InStream& s) {
                std::printf("[%s]", s.readLine().c_str());
                std::printf("[%s]", s.readString().c_str());
                // Starts non-empty so that an empty result shows the To form overwrote it.
                std::string line = "storage";
                s.readLineTo(line);
                std::printf("[%s]", line.c_str());
                s.readStringTo(line);
                std::printf("[%s]", line.c_str());
            });
            EXPECT_EQ(r.out, c.lines)
                << sourceName(source) << " " << ::testing::PrintToString(c.content) << r;
        }
    }
}

// A carriage return before the line feed, a missing last line feed, and a trailing carriage return
// all fail the same way.
TEST(TokenReaders, StrictLineEndsWithThePlatformLineEnd) {
    // Here the platform's text line end is a bare line feed: a strict line must end with exactly that.
    const struct {
        std::string content;
        std::string message; // empty when two lines are read
    } cases[] = {
        {"ab\ncd\n", ""},
        {"\n\n", ""},
        {"ab\r\ncd\r\n", "Expected EOLN"},
        {"ab\ncd", "Expected EOLN"},
        {"ab\ncd\r", "Expected EOLN"},
    };
    const StreamRunner runner;
    for (Source source : kAllSources) {
        for (const auto& c : cases) {
            // readEof after two lines makes any byte left over a failure too. The two good cases
            // must exit with 0.
            const ChildResult r = runner.run(source, c.content, _input, true, [](InStream& s) {
                const std::string first = s.readLine();
                std::printf("[%s][%s]", first.c_str(), s.readLine().c_str());
                s.readEof();
            });
            if (c.message.empty()) {
                EXPECT_EQ(r.exitCode, 0) << r;
                EXPECT_EQ(r.out, c.content == "\n\n" ? "[][]" : "[ab][cd]");
            } else {
                EXPECT_EQ(r.err, reported(_input, _pe, c.message, runner.name(source)))
                    << sourceName(source) << " " << ::testing::PrintToString(c.content);
            }
        }
    }
}

TEST(TokenReaders, ValidatorLineMessagesNameTheLineRead) {
    const struct {
        std::string input;
        std::function<void()> read;
        std::string err;
    } cases[] = {
        {"a b\nc  d\n",
         [] {
             inf.readWords(2);
             inf.readEoln();
             inf.readWords(2);
         },
         "FAIL Unexpected white-space - token expected (stdin, line 2)\n"},
        {"one\ntwo\r\n",
         [] {
             inf.readLine();
             inf.readLine();
         },
         "FAIL Expected EOLN (stdin, line 2)\n"},
        {"x\n\n\nlast",
         [] {
             inf.readLines(3);
             inf.readLine();
         },
         "FAIL Expected EOLN (stdin, line 4)\n"},
        {"x\n\n\n",
         [] {
             inf.readLines(3);
             inf.readToken();
         },
         "FAIL Unexpected end of file - token expected (stdin, line 4)\n"},
    };
    for (const auto& c : cases) {
        const ChildResult r = runInChild(
            [&] {
                // Sets the global mode before init, so the stream is set up for a validator.
                dazezirMode = _validator;
                inf.init(stdin, _input);
                inf.strict = true;
                c.read();
            },
            c.input);
        EXPECT_EQ(r.exitCode, 3) << r;
        EXPECT_EQ(r.err, c.err) << ::testing::PrintToString(c.input);
    }
}

TEST(TokenReaders, LineEndSplitByTheBlockBoundaryOfANamedFile) {
    // The carriage return is the last byte of the first block and its line feed the first of the second:
    // the lenient line reader looks past the boundary and gives the carriage return back after a refill.
    const std::string content = std::string(999999, 'a') + "\r\nbc\n";
    const StreamRunner runner;
    const ChildResult lenient = runner.run(Source::File, content, _input, false, [](InStream& s) {
        const std::string first = s.readLine();
        const std::string second = s.readLine();
        std::printf("%zu %s %d", first.size(), second.c_str(), s.eof());
    });
    EXPECT_EQ(lenient.out, "999999 bc 1") << lenient;
    const ChildResult strict = runInChild([&] {
        dazezirMode = _validator;
        inf.init(runner.path, _input);
        inf.strict = true;
        inf.readLine();
    });
    EXPECT_EQ(strict.err, "FAIL Expected EOLN (" + runner.path + ", line 1)\n") << strict;
}

TEST(TokenReaders, EveryKindOfSourceReadsTheSameText) {
    // A mixed text of a few megabytes, read with one script of operations from each kind of source; the
    // named file crosses several block boundaries. Bytes 0xFF are ordinary characters on every source.
    for (bool withFF : {true, false}) {
        std::string text;
        // The fixed seed makes the text the same for every source, so the outputs can be compared
        // with each other.
        unsigned state = 12345;
        const char alphabet[] = "abcXYZ019 \t\r\n\n  \r\xff";
        // sizeof counts the closing NUL, so sizeof - 1 letters include the final 0xFF and sizeof -
        // 2 leave it out.
        const size_t letters = withFF ? sizeof(alphabet) - 1 : sizeof(alphabet) - 2;
        while (text.size() < 2500000) {
            // A linear congruential step. Bits from 16 up choose the letter.
            state = state * 1103515245u + 12345u;
            text += alphabet[(state >> 16) % letters];
        }
        const StreamRunner runner;
        std::vector<std::string> outputs;
        std::vector<std::string> lines;
        for (Source source : kAllSources) {
            const ChildResult r = runner.run(source, text, _input, false, [](InStream& s) {
                std::string values;
                std::string lineNumbers;
                // Runs a fixed cycle of five kinds of reads until only white space is left. Each
                // read is written with a letter before it so that neither the values nor their
                // order can shift without being seen.
                for (int step = 0; !s.seekEof(); step++) {
                    switch (step % 5) {
                    case 0:
                        values += "w" + s.readWord();
                        break;
                    case 1:
                        values += "l" + s.readLine();
                        break;
                    case 2:
                        values += s.eoln() ? "E" : "e";
                        break;
                    case 3:
                        values += "c" + std::to_string(s.nextChar());
                        break;
                    default:
                        values += "t" + s.readToken();
                        values += s.seekEoln() ? "S" : "s";
                        break;
                    }
                    // The line number after each step is gathered apart from the values, because a
                    // string source counts no lines.
                    lineNumbers += std::to_string(s.lastReadLine) + ",";
                }
                std::printf("%s|%s", values.c_str(), lineNumbers.c_str());
            });
            ASSERT_EQ(r.exitCode, 0) << sourceName(source) << r.err;
            // No letter of the alphabet is '|', and the values add only letters and digits, so the
            // first '|' is the separator printf wrote.
            const size_t bar = r.out.find('|');
            outputs.push_back(r.out.substr(0, bar));
            lines.push_back(r.out.substr(bar + 1));
        }
        // Checks that most of the 2.5 MB was actually read, so equal outputs cannot come from
        // reading almost nothing.
        ASSERT_GT(outputs[0].size(), 2000000u);
        for (size_t i = 1; i < outputs.size(); i++)
            EXPECT_TRUE(outputs[i] == outputs[0])
                << "source " << i << " reads another text, withFF " << withFF;
        // Strings count no lines; the file and standard input count the same ones.
        EXPECT_TRUE(lines[1] == lines[2]);
    }
}

// In strict reading, tokens in a list must be separated by exactly one space. A line feed is shown
// by its code, #10, and a tab is shown quoted. In lenient reading any white space separates them,
// and a short list ends in an unexpected end of file.
TEST(TokenReaders, StrictTokenListsNeedExactlyOneSpaceBetweenTokens) {
    const struct {
        std::string content;
        bool strict;
        std::string out;     // the tokens, when read
        std::string message; // otherwise
    } cases[] = {
        {"x y z", true, "[x][y][z]", ""},
        {"x  y z", true, "", "Unexpected white-space - token expected"},
        {"x\ny z", true, "", "Unexpected character #10, but ' ' expected"},
        {"x\ty z", true, "", "Unexpected character '\t', but ' ' expected"},
        {" x\n y\r\n\tz", false, "[x][y][z]", ""},
        {"x y", false, "", "Unexpected end of file - token expected"},
    };
    const StreamRunner runner;
    for (Source source : kAllSources) {
        for (bool tokens : {false, true}) {
            for (const auto& c : cases) {
                const ChildResult r = runner.run(source, c.content, _input, c.strict, [&](InStream& s) {
                    printList(tokens ? s.readTokens(3) : s.readWords(3));
                    // After a list that succeeded, elementIndex is back at NO_ELEMENT_INDEX. Both
                    // readTokens and readWords are checked.
                    std::printf(" %d", s.elementIndex == NO_ELEMENT_INDEX);
                });
                const std::string what =
                    std::string(sourceName(source)) + " " + ::testing::PrintToString(c.content);
                if (c.message.empty()) {
                    EXPECT_EQ(r.out, c.out + " 1") << what << r;
                } else {
                    EXPECT_EQ(r.err, reported(_input, _pe, c.message, runner.name(source))) << what;
                }
            }
        }
    }
}

TEST(TokenReaders, LineListsReadLineAfterLine) {
    const StreamRunner runner;
    for (Source source : kAllSources) {
        // In strict reading, readLines(2) gives "a b" and the empty line. readStrings(1, 0) keeps
        // the leading space of " c". The next character read must be 'r', so the lists took
        // exactly their lines.
        const ChildResult r = runner.run(source, "a b\n\n c\nrest", _input, true, [](InStream& s) {
            printList(s.readLines(2));
            printList(s.readStrings(1, 0));
            std::printf(" %d %c", s.elementIndex == NO_ELEMENT_INDEX, s.readChar());
        });
        EXPECT_EQ(r.out, "[a b][][ c] 1 r") << sourceName(source) << r;
    }
}

TEST(TokenReaders, ListSizeMustBeBetweenZeroAndAHundredMillion) {
    const struct {
        const char* operation;
        std::function<void(InStream&, int)> read;
    } lists[] = {
        {"readWords", [](InStream& s, int n) { s.readWords(n); }},
        {"readTokens", [](InStream& s, int n) { s.readTokens(n, 0); }},
        {"readStrings", [](InStream& s, int n) { s.readStrings(n); }},
        {"readLines", [](InStream& s, int n) { s.readLines(n, 5); }},
        {"readWords", [](InStream& s, int n) { s.readWords(n, pattern("[a-z]+"), "w"); }},
        {"readTokens", [](InStream& s, int n) { s.readTokens(n, "[a-z]+", "", 0); }},
        {"readStrings", [](InStream& s, int n) { s.readStrings(n, pattern("[a-z]+")); }},
        {"readLines", [](InStream& s, int n) { s.readLines(n, std::string("[a-z]+"), "l", 0); }},
    };
    // Size 0 is accepted and reads nothing, so readChar still gives 'a'. -1 and 100000001 fail
    // with the operation's name and exit code 3 in both modes, without a stream name.
    for (const auto& list : lists) {
        for (TMode mode : {_input, _output}) {
            const struct {
                int size;
                std::string err;
            } sizes[] = {
                {0, ""},
                {-1, std::string("FAIL ") + list.operation + ": size should be non-negative.\n"},
                {100000001, std::string("FAIL ") + list.operation + ": size should be at most 100000000.\n"},
            };
            for (const auto& size : sizes) {
                const ChildResult r = runInChild(
                    [&] {
                        InStream* s = &keptStream();
                        s->init(stdin, mode);
                        list.read(*s, size.size);
                        std::printf("%c", s->readChar());
                    },
                    "abc\n");
                EXPECT_EQ(r.err, size.err) << list.operation << " " << size.size;
                EXPECT_EQ(r.exitCode, size.err.empty() ? 0 : 3) << list.operation << " " << size.size;
                EXPECT_EQ(r.out, size.err.empty() ? "a" : "") << "an empty list reads nothing";
            }
        }
    }
}

// The four shapes are: a plain token or line; a named single value "[name=s]"; an unnamed list
// element "[index=N]" with no comma before "doesn't"; and a named list element "a[i]" with that
// comma.
TEST(TokenReaders, PatternMismatchMessagesHaveFourShapes) {
    const pattern lower("[a-z]+");
    const struct {
        std::string content;
        std::function<void(InStream&)> read;
        std::string message;
    } cases[] = {
        // Tokens.
        {"ABC", [](InStream& s) { s.readWord("[a-z]+"); },
         "Token \"ABC\" doesn't correspond to pattern \"[a-z]+\""},
        {"ABC", [&](InStream& s) { s.readToken(lower, "s"); },
         "Token parameter [name=s] equals to \"ABC\", doesn't correspond to pattern \"[a-z]+\""},
        {"ab CD", [](InStream& s) { s.readWords(2, "[a-z]+"); },
         "Token element [index=2] equals to \"CD\" doesn't correspond to pattern \"[a-z]+\""},
        {"ab CD", [](InStream& s) { s.readTokens(2, "[a-z]+", "a", 0); },
         "Token element a[1] equals to \"CD\", doesn't correspond to pattern \"[a-z]+\""},
        {"ab CD", [&](InStream& s) { s.readWords(2, lower, "", -7); },
         "Token element [index=-6] equals to \"CD\" doesn't correspond to pattern \"[a-z]+\""},
        // Lines.
        {"ABC\n", [](InStream& s) { s.readLine("[a-z]+"); },
         "Line \"ABC\" doesn't correspond to pattern \"[a-z]+\""},
        {"ABC\n", [&](InStream& s) { s.readString(lower, "s"); },
         "Line [name=s] equals to \"ABC\", doesn't correspond to pattern \"[a-z]+\""},
        {"ab\nCD\n", [](InStream& s) { s.readStrings(2, "[a-z]+"); },
         "Line element [index=2] equals to \"CD\" doesn't correspond to pattern \"[a-z]+\""},
        {"ab\nCD\n", [&](InStream& s) { s.readLines(2, lower, "t", 0); },
         "Line element t[1] equals to \"CD\", doesn't correspond to pattern \"[a-z]+\""},
        // The To forms: a token never shows an element number, a line does while a list is reading.
        {"ABC",
         [&](InStream& s) {
             std::string token;
             // elementIndex is set by hand to act like a list in progress. A token read through a
             // To form still shows no element, while readLineTo shows v[4].
             s.elementIndex = 4;
             s.readWordTo(token, lower);
         },
         "Token \"ABC\" doesn't correspond to pattern \"[a-z]+\""},
        {"ABC",
         [&](InStream& s) {
             std::string token;
             s.elementIndex = 4;
             s.readTokenTo(token, "[a-z]+", "v");
         },
         "Token parameter [name=v] equals to \"ABC\", doesn't correspond to pattern \"[a-z]+\""},
        {"ABC",
         [&](InStream& s) {
             s.elementIndex = 4;
             s.readWord(lower);
         },
         "Token element [index=4] equals to \"ABC\" doesn't correspond to pattern \"[a-z]+\""},
        {"ABC\n",
         [&](InStream& s) {
             std::string line;
             s.elementIndex = 4;
             s.readLineTo(line, lower, "v");
         },
         "Line element v[4] equals to \"ABC\", doesn't correspond to pattern \"[a-z]+\""},
        {"ABC\n",
         [&](InStream& s) {
             std::string line;
             s.readStringTo(line, "[a-z]+");
         },
         "Line \"ABC\" doesn't correspond to pattern \"[a-z]+\""},
        // A list that ended restores the element number, so a later single read shows none.
        {"ab cd EF",
         [&](InStream& s) {
             // The list restores the element number it found when it ends, so the single read
             // after it shows the plain shape.
             s.readWords(2, lower, "w");
             s.readWord(lower);
         },
         "Token \"EF\" doesn't correspond to pattern \"[a-z]+\""},
        // Long texts are shortened; the pattern is shown as it was written.
        {std::string(70, 'A'), [](InStream& s) { s.readToken("[a-z] +"); },
         "Token \"" + std::string(30, 'A') + "..." + std::string(31, 'A') +
             "\" doesn't correspond to pattern \"[a-z] +\""},
    };
    const StreamRunner runner;
    for (TMode mode : {_input, _output}) {
        for (const auto& c : cases) {
            // Every case is read from a named file in both modes. A pattern mismatch is a wrong
            // answer: exit code 1 in _output mode and 3 otherwise.
            const ChildResult r = runner.run(Source::File, c.content, mode, false, c.read);
            EXPECT_EQ(r.exitCode, exitCodeOf(mode, _wa)) << c.message << r;
            EXPECT_EQ(r.err, reported(mode, _wa, c.message, runner.path));
        }
    }
}

TEST(TokenReaders, MatchingTextIsReturnedByEveryPatternForm) {
    const StreamRunner runner;
    // The token read with "[a-z]{2}" leaves the line feed of the first line unread. readLineTo
    // then takes the empty rest of that line, which matches "[a-z]*", and the readLine before the
    // last read takes the empty rest of "q r".
    const ChildResult r =
        runner.run(Source::String, "abc de\nxyz\nq r\nlast\n", _input, false, [](InStream& s) {
            const pattern p("[a-z]+");
            std::string text;
            s.readWordTo(text, p);
            std::printf("[%s]", text.c_str());
            std::printf("[%s]", s.readToken("[a-z]{2}", "t").c_str());
            s.readLineTo(text, "[a-z]*");
            std::printf("[%s]", text.c_str());
            printList(s.readLines(1, p, "l"));
            printList(s.readTokens(2, "[qr]"));
            s.readLine();
            std::printf("[%s]", s.readString(std::string("l[as]*t")).c_str());
        });
    EXPECT_EQ(r.out, "[abc][de][][xyz][q][r][last]") << r;
}

TEST(TokenReaders, IllegalPatternFailsBeforeAnythingIsRead) {
    // An empty pattern is refused before any reading. That holds even where the stream cannot be
    // opened and even where the list size is out of range, so the pattern error is the only
    // message.
    const std::function<void(InStream&)> reads[] = {
        [](InStream& s) { s.readLine(""); },
        [](InStream& s) { s.readWord(""); },
        [](InStream& s) {
            std::string text;
            s.readTokenTo(text, "", "x");
        },
        [](InStream& s) { s.readWords(-1, ""); },
        [](InStream& s) { s.readLines(100000001, "", "x", 0); },
    };
    for (const auto& read : reads) {
        const ChildResult r = runInChild([&] {
            InStream s;
            s.init("/nonexistent/in", _input);
            read(s);
        });
        EXPECT_EQ(r.exitCode, 3) << r;
        EXPECT_EQ(r.err, "FAIL pattern: Illegal pattern (or part) \"\"\n");
    }
}

TEST(TokenReaders, RawCharsAreEveryByteAfterWhatWasReadInFullChunks) {
    // The content holds vertical tab, form feed, NUL, 0x80, 0x7F, 0xFF and a carriage return.
    // After that, numbers separated by spaces or CR LF carry it past two and a half megabytes.
    std::string content = "word \x0B\x0C\r\n\t x";
    content += '\0';
    content += "\x80\x7F\xFF\r";
    for (int i = 0; content.size() < 2500000; i++)
        content += vtos(i) + (i % 7 == 0 ? "\r\n" : " ");
    // readWord takes only "word". Everything after it, starting with the space, must come back
    // raw.
    const std::string rest = content.substr(4);
    const StreamRunner runner;
    for (Source source : kAllSources) {
        const ChildResult r = runner.run(source, content, _output, false, [](InStream& s) {
            s.readWord();
            std::string all;
            std::vector<char> buffer(1 << 20);
            // Read sizes of 1, 7 and 1 MiB take turns. Reading stops at the first count below the
            // size asked for, which marks the end.
            const size_t sizes[] = {1, 7, 1 << 20};
            for (int i = 0;; i++) {
                const size_t size = sizes[i % 3];
                const size_t count = s.readChars(buffer.data(), size);
                all.append(buffer.data(), count);
                if (count < size)
                    break;
            }
            std::fwrite(all.data(), 1, all.size(), stdout);
            // After the end one more raw read gives 0 and eof() holds. getLine gives -1 for a
            // string, and for the other sources one more than the number of line feeds, so raw
            // reads keep the line count too.
            std::printf("|%d|%d|%d", int(s.readChars(buffer.data(), 5)), int(s.eof()), s.reader->getLine());
        });
        const int lines =
            source == Source::String ? -1 : 1 + int(std::count(content.begin(), content.end(), '\n'));
        // Compared whole, reported by the first difference: a diff of megabytes would not be readable.
        const std::string expected = rest + "|0|1|" + std::to_string(lines);
        // Length of the common prefix of expected and actual output, compared only up to the
        // shorter length, so the failure message can point at the first byte that differs.
        const size_t common =
            size_t(std::mismatch(expected.begin(), expected.begin() + std::min(expected.size(), r.out.size()),
                                 r.out.begin())
                       .first -
                   expected.begin());
        EXPECT_TRUE(r.out == expected) << sourceName(source) << ": " << r.out.size() << " bytes against "
                                       << expected.size() << ", the first difference at byte " << common
                                       << ", ending \"" << r.out.substr(common, 40) << "\"";
    }
}

// A reader class of the program's own, even one derived from a framework class, is read through its virtual
// calls: here every letter it hands out is upper case, which a read that went around them would miss.
TEST(TokenReaders, AReaderClassOfTheProgramsOwnIsReadThroughItsVirtualCalls) {
    // Overrides only curChar and nextChar, upper-casing ASCII letters. The expected output shows
    // token, word and line reads all give upper case, while the number and real reads give the
    // same values.
    class ShoutingReader : public StringInputStreamReader {
    public:
        explicit ShoutingReader(const std::string& text) : StringInputStreamReader(text) {}
        int curChar() override { return shout(StringInputStreamReader::curChar()); }
        int nextChar() override { return shout(StringInputStreamReader::nextChar()); }

    private:
        static int shout(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
    };
    const ChildResult r = runInChild([] {
        InStream& s = keptStream();
        // The reader is put in place and opened and mode are set directly, without init.
        s.reader = new ShoutingReader("ab -12 cd\nef gh\n 0.5 xyz");
        s.opened = true;
        s.mode = _output;
        const std::string token = s.readToken();
        const int number = s.readInt();
        std::string word;
        s.readWordTo(word);
        const std::string line = s.readLine();
        const std::string next = s.readLine();
        const double real = s.readReal();
        std::printf("%s|%d|%s|%s|%s|%.1f|%d", token.c_str(), number, word.c_str(), line.c_str(), next.c_str(),
                    real, int(s.seekEof()));
    });
    // readLine right after the word gives the empty rest of the first line. seekEof is 0 because
    // "XYZ" is still unread.
    EXPECT_EQ(r.out, "AB|-12|CD||EF GH|0.5|0") << r;
}

namespace {

// Where a token lies; each position selects another way through the readers: the first read of a source,
// the middle of a block, a token across the end of the first block of a named file (1000000 bytes), the last
// bytes of the input, and characters given back where it starts (a line feed and more than the limit).
enum class Position { First, Middle, AcrossBlockEnd, Last, AfterGiveBack };

// Listed in enumeration order, because positionName indexes its names by the enumerator's value.
const Position kAllPositions[] = {Position::First, Position::Middle, Position::AcrossBlockEnd, Position::Last,
                                  Position::AfterGiveBack};

const char* positionName(Position position) {
    // The order must match the Position enumerators.
    const char* names[] = {"first", "middle", "across the block end", "last", "after a give-back"};
    return names[int(position)];
}

// The input around the token: the text before it (whose tokens the reading program reads first) and after it.
struct Placement {
    std::string before;
    std::string after;
    int tokensBefore;
};

Placement placeToken(Position position) {
    switch (position) {
    case Position::First:
        // First: nothing comes before the token. Middle: three tokens come before it (x, y, w), it
        // follows a space, and a line feed follows it.
        return {"", " z\n", 0};
    case Position::Middle:
        return {"x y\n\tw\n ", "\nz", 3};
    case Position::AcrossBlockEnd:
        // The token starts three bytes before the block end, after a run of line feeds.
        return {"x" + std::string(1000000 - 3 - 1, '\n'), "\tz", 1};
    case Position::Last:
        // Last: the token ends the input. After a give-back (the default case): "x\n" comes before
        // it, which readUpToToken reaches by reading one token.
        return {"x\n", "", 1};
    default:
        return {"x\n", "\r\n", 1};
    }
}

// Reads the tokens before the token, then, for AfterGiveBack, takes the line feed before it and its first
// seven characters (more than the limit) and gives them all back; then sets the length limit.
void readUpToToken(InStream& s, Position position, const Placement& placement, int limit) {
    // The tokens before are read while the default limit is in force, so only the token under test
    // is held to the new limit.
    for (int i = 0; i < placement.tokensBefore; i++)
        s.readToken();
    if (position == Position::AfterGiveBack) {
        // After "x", the eight characters taken are the line feed and the first seven of the
        // token. For "abcde" the seventh is the line feed of the "\r\n" after it.
        char taken[8];
        for (char& c : taken)
            c = char(s.nextChar());
        // Giving them back from last to first puts them back in their first order.
        for (int i = 7; i >= 0; i--)
            s.unreadChar(taken[i]);
    }
    s.tokenLengthLimit = limit;
}

// The two ways a token is read: as a word and as the number readers read it.
enum class TokenRead { Word, Number };

} // namespace

// A token as long as the limit is read whole, reported on its line, and the character after it is the next
// one read; one character more is refused with the first limit + 1 characters shown. At every position, from
// every source, by the word and the number readers.
TEST(TokenReaders, LengthLimitLineAndWhatFollowsHoldAtEveryPositionOfAToken) {
    const StreamRunner runner;
    for (Source source : kAllSources) {
        for (Position position : kAllPositions) {
            for (TokenRead read : {TokenRead::Word, TokenRead::Number}) {
                const std::string fits = read == TokenRead::Word ? "abcde" : "12345";
                const std::string tooLong = read == TokenRead::Word ? "abcdefghij" : "1234567890";
                const Placement placement = placeToken(position);
                const std::string where = std::string(sourceName(source)) + ", " + positionName(position) +
                                          (read == TokenRead::Word ? ", word" : ", number");
                // The number read goes through readLong, so the limit and the giving back are
                // checked for the number reader as well as the token reader.
                const auto readToken = [read](InStream& s) {
                    if (read == TokenRead::Word)
                        std::printf("[%s]", s.readToken().c_str());
                    else
                        std::printf("[%lld]", s.readLong());
                };

                const ChildResult r = runner.run(source, placement.before + fits + placement.after, _output,
                                                 false, [&](InStream& s) {
                                                     readUpToToken(s, position, placement, 5);
                                                     readToken(s);
                                                     std::printf(" line %d", s.lastReadLine);
                                                     std::printf(" next %d", s.nextChar());
                                                     std::printf(" then line %d", s.reader->getLine());
                                                 });
                const int line =
                    source == Source::String
                        ? -1
                        : 1 + int(std::count(placement.before.begin(), placement.before.end(), '\n'));
                // The character after the token is the first byte after it, or the end mark when
                // nothing follows.
                const int next = placement.after.empty() ? EOF_CHAR : placement.after[0];
                // Taking a line feed with nextChar moves the reader to the next line.
                const int lineAfter = source == Source::String ? -1 : line + (next == '\n' ? 1 : 0);
                EXPECT_EQ(r.out, "[" + fits + "] line " + std::to_string(line) + " next " +
                                     std::to_string(next) + " then line " + std::to_string(lineAfter))
                    << where << r;

                const ChildResult over = runner.run(source, placement.before + tooLong + placement.after,
                                                    _output, false, [&](InStream& s) {
                                                        readUpToToken(s, position, placement, 5);
                                                        readToken(s);
                                                    });
                // In _output mode the refusal exits with 2. It shows limit + 1 = 6 characters
                // before "...".
                EXPECT_EQ(over.exitCode, 2) << where << over;
                EXPECT_EQ(over.err, "wrong output format Length of token exceeds 5, token is '" +
                                        tooLong.substr(0, 6) + "...'\n")
                    << where << over;
            }
        }
    }
}

// A line as long as the line length limit is read whole, one character more is refused with the first limit +
// 1 characters shown: first, in the middle, across the end of the first block of a named file, last, and
// after its first character was given back, on every source.
TEST(TokenReaders, LineLengthLimitHoldsAtEveryPositionOfALine) {
    const struct {
        Position position;
        std::string before;
        std::string after;
    } placements[] = {
        {Position::First, "", "\nz"},
        {Position::Middle, "x y\n\tw\n", "\r\nz"},
        {Position::AcrossBlockEnd, "x" + std::string(1000000 - 3 - 1, '\n'), "\n"},
        {Position::Last, "x\n", ""},
        {Position::AfterGiveBack, "x\n", "\n"},
    };
    const StreamRunner runner;
    for (Source source : kAllSources) {
        for (const auto& p : placements) {
            for (const std::string line : {"abcde", "abcdefghij"}) {
                const ChildResult r =
                    runner.run(source, p.before + line + p.after, _output, false, [&](InStream& s) {
                        const int linesBefore = int(std::count(p.before.begin(), p.before.end(), '\n'));
                        for (int i = 0; i < linesBefore; i++)
                            s.readLine();
                        if (p.position == Position::AfterGiveBack)
                            s.unreadChar(char(s.nextChar()));
                        // The limit is set only after the lines before are read, so they are not
                        // held to it.
                        s.lineLengthLimit = 5;
                        std::printf("[%s]", s.readLine().c_str());
                    });
                const std::string where = std::string(sourceName(source)) + ", " + positionName(p.position);
                if (line.size() == 5) {
                    EXPECT_EQ(r.out, "[abcde]") << where << r;
                } else {
                    // In _output mode a line that is too long fails with exit code 2, showing
                    // limit + 1 = 6 characters before "...".
                    EXPECT_EQ(r.exitCode, 2) << where << r;
                    EXPECT_EQ(r.err, "wrong output format Length of line exceeds 5, line is 'abcdef...'\n")
                        << where << r;
                }
            }
        }
    }
}
