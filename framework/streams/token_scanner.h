// The token scanner: splits a stream's raw characters into tokens at a chosen set of white-space bytes,
// handing out tokens in place in its block instead of copying each one.
#ifndef DAZEZIR_STREAMS_TOKEN_SCANNER_H
#define DAZEZIR_STREAMS_TOKEN_SCANNER_H

#include <string>
#include <vector>

#include "streams/in_stream.h"

namespace dazezir {

// Reads a stream's characters raw (InStream::readChars) in blocks and splits them into tokens at runs of
// the white-space bytes given; nothing else is white space. For checkers that compare long token sequences
// fast, or split by rules of their own: TokenScanner output(ouf); while (output.next(token, size)) ...
class TokenScanner {
public:
    // blanks: the white-space bytes; by default the stream's own (space, tab, line feed, carriage return).
    explicit TokenScanner(InStream& in, const std::string& blanks = " \t\n\r");

    // Takes the white space and the token after it: true with the token in [token, token + size), valid
    // until the next call; false at the end of the input, with the white space up to the end taken. When
    // space is not NULL it receives the white space taken.
    bool next(const char*& token, size_t& size, std::string* space = NULL);

private:
    InStream& in;
    bool blank[256];
    // Whether every white-space byte is below 0x21, so that eight bytes can be tested at a time.
    bool blanksAreLow;
    std::vector<char> buffer;
    size_t pos, end;
    // A token that crosses the block's end, gathered here.
    std::string carry;

    bool isBlank(char c) const { return blank[static_cast<unsigned char>(c)]; }
    bool fill();
    // next for every case: white space asked for, the block used up, a token across the block's end.
    bool nextInAnyCase(const char*& token, size_t& size, std::string* space);
    size_t spaceEnd(size_t start) const;
    size_t tokenEnd(size_t start) const;

    TokenScanner(const TokenScanner&);
    TokenScanner& operator=(const TokenScanner&);
};

// The commonest case takes no call: no white space asked for and a token that ends inside the block, which
// nextInAnyCase would hand out just so. Otherwise nothing has changed and nextInAnyCase does it all.
inline bool TokenScanner::next(const char*& token, size_t& size, std::string* space) {
    if (space == NULL) {
        const size_t start = spaceEnd(pos);
        const size_t stop = start < end ? tokenEnd(start) : end;
        if (stop < end) {
            token = &buffer[0] + start;
            size = stop - start;
            pos = stop;
            return true;
        }
    }
    return nextInAnyCase(token, size, space);
}

} // namespace dazezir

#endif
