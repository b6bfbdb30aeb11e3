// Unit tests of the token scanner: tokens and the white space before them, for the stream's own white-space
// bytes and for a set of one's own, tokens across the block's end, from every kind of source.
#include <gtest/gtest.h>

#include "dazezir.h"
#include "unit/streams/stream_sources.h"

#include <cstdio>
#include <string>

namespace {

// Prints every token in brackets after its white space in braces, then the white space at the end.
void printScan(InStream& s, const std::string& blanks) {
    TokenScanner scanner(s, blanks);
    const char* token;
    size_t size;
    std::string space;
    while (scanner.next(token, size, &space))
        std::printf("{%s}[%s]", space.c_str(), std::string(token, size).c_str());
    std::printf("{%s}", space.c_str());
}

TEST(TokenScanner, SplitsAtTheGivenWhiteSpaceBytesOnly) {
    const struct {
        std::string content;
        std::string blanks;
        std::string scanned;
    } cases[] = {
        {" ab\tc\r\n d\x0B"
         "e \n",
         " \t\n\r",
         "{ }[ab]{\t}[c]{\r\n }[d\x0B"
         "e]{ \n}"},
        {" ab\tc\r\n d\x0B"
         "e \n",
         " \t\n\v\f\r", "{ }[ab]{\t}[c]{\r\n }[d]{\x0B}[e]{ \n}"},
        {"a,b,,c", ",", "{}[a]{,}[b]{,,}[c]{}"},
        {"x\x01y z", " ", "{}[x\x01y]{ }[z]{}"},
        {"", " ", "{}"},
        {"  \n", " \t\n\r", "{  \n}"},
        {"0123456789abcdef 0123456789abcdefg", " ", "{}[0123456789abcdef]{ }[0123456789abcdefg]{}"},
    };
    const StreamRunner runner;
    for (Source source : kAllSources)
        for (const auto& c : cases) {
            const ChildResult r =
                runner.run(source, c.content, _output, false, [&](InStream& s) { printScan(s, c.blanks); });
            EXPECT_EQ(r.out, c.scanned) << sourceName(source) << " '" << c.content << "'";
        }
}

TEST(TokenScanner, TokensAcrossTheBlockEndAreWhole) {
    const std::string first(100000, 'a'), second = std::string(65535, 'b') + "c";
    const StreamRunner runner;
    for (Source source : kAllSources) {
        const ChildResult r =
            runner.run(source, "w " + first + " " + second, _output, false, [](InStream& s) {
                s.readWord(); // the scanner goes on where the readers stopped
                TokenScanner scanner(s);
                const char* token;
                size_t size;
                while (scanner.next(token, size))
                    std::printf("%d%c%c|", int(size), token[0], token[size - 1]);
            });
        EXPECT_EQ(r.out, "100000aa|65536bc|") << sourceName(source);
    }
}

} // namespace
