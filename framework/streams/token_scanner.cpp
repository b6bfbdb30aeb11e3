// The token scanner.
#include "streams/token_scanner.h"

#include <cstring>

namespace dazezir {

DAZEZIR_INLINE TokenScanner::TokenScanner(InStream& in, const std::string& blanks)
    : in(in), blanksAreLow(true), buffer(1 << 16), pos(0), end(0) {
    for (int i = 0; i < 256; i++)
        blank[i] = false;
    for (size_t i = 0; i < blanks.size(); i++) {
        blank[static_cast<unsigned char>(blanks[i])] = true;
        blanksAreLow = blanksAreLow && static_cast<unsigned char>(blanks[i]) < 0x21;
    }
}

DAZEZIR_INLINE bool TokenScanner::fill() {
    pos = 0;
    end = in.readChars(&buffer[0], buffer.size());
    return end > 0;
}

// Walked with local pointers: the compiler cannot keep a member in a register across char accesses.
DAZEZIR_INLINE size_t TokenScanner::spaceEnd(size_t start) const {
    const char* p = &buffer[0] + start;
    const char* const stop = &buffer[0] + end;
    while (p < stop && isBlank(*p))
        p++;
    return size_t(p - &buffer[0]);
}

// With every white-space byte below 0x21, eight bytes go at a time: in (word - 0x21 * ones) & ~word &
// highBits the lowest flag marks the first byte below 0x21 (a borrow flags only bytes above a flagged one),
// which is then tested itself.
DAZEZIR_INLINE size_t TokenScanner::tokenEnd(size_t start) const {
    const char* p = &buffer[0] + start;
    const char* const stop = &buffer[0] + end;
    const unsigned long long ones = 0x0101010101010101ULL, highBits = 0x8080808080808080ULL;
    while (blanksAreLow && stop - p >= 8) {
        unsigned long long flags =
            (__dazezir_loadEight(p) - 0x21 * ones) & ~__dazezir_loadEight(p) & highBits;
        if (flags == 0) {
            p += 8;
            continue;
        }
#if defined(__GNUC__)
        p += __builtin_ctzll(flags) >> 3;
#else
        while ((flags & 0x80) == 0) {
            flags >>= 8;
            p++;
        }
#endif
        if (isBlank(*p))
            return size_t(p - &buffer[0]);
        p++;
    }
    while (p < stop && !isBlank(*p))
        p++;
    return size_t(p - &buffer[0]);
}

DAZEZIR_INLINE bool TokenScanner::nextInAnyCase(const char*& token, size_t& size, std::string* space) {
    if (space != NULL)
        space->clear();
    for (;;) {
        if (pos == end && !fill())
            return false;
        const size_t start = pos;
        pos = spaceEnd(start);
        if (space != NULL)
            space->append(&buffer[start], pos - start);
        if (pos < end)
            break;
    }
    const size_t start = pos;
    pos = tokenEnd(start);
    // A short block is the last one, so a token that reaches its end is whole.
    if (pos < end || end < buffer.size()) {
        token = &buffer[start];
        size = pos - start;
        return true;
    }
    carry.assign(&buffer[start], pos - start);
    while (fill()) {
        pos = tokenEnd(0);
        carry.append(&buffer[0], pos);
        if (pos < end)
            break;
    }
    token = carry.data();
    size = carry.size();
    return true;
}

} // namespace dazezir
