// Number parsing: the integer, unsigned and real grammars as pure functions.
#include "streams/number_parsing.h"

#include <cfloat>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <vector>

#include "streams/char_sources.h"
#include "text/compiler.h"

namespace dazezir {

DAZEZIR_INLINE bool __dazezir_isNaN(double value) {
    if (!(value == value) && !(value < 1) && !(value > 1))
        return true;
    // Under fast-math the comparisons above may be folded away; the bit patterns of the quiet NaN still tell.
    unsigned long long bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    const double negated = -value;
    unsigned long long negatedBits = 0;
    std::memcpy(&negatedBits, &negated, sizeof(negatedBits));
    return bits == 0xFFF8000000000000ULL || negatedBits == 0xFFF8000000000000ULL;
}

namespace {

DAZEZIR_INLINE bool numberParsingIsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of eight digit characters loaded by __dazezir_loadEight; false when one of them is not a digit.
inline bool numberParsingEightDigits(unsigned long long word, unsigned long long& value) {
    // Every byte must be 0x30 to 0x39: its high half 3, and adding 6 must keep it so.
    if (((word & 0xF0F0F0F0F0F0F0F0ULL) | (((word + 0x0606060606060606ULL) & 0xF0F0F0F0F0F0F0F0ULL) >> 4)) !=
        0x3333333333333333ULL)
        return false;
    // Each byte then holds ten times its digit plus the next one: the bytes 0, 2, 4 and 6 hold the pairs
    // of digits, which two multiplications weight by 10^6, 10^4, 10^2 and 1 and add up in the upper half.
    word -= 0x3030303030303030ULL;
    word = word * 10 + (word >> 8);
    const unsigned long long pairs = 0x000000FF000000FFULL;
    value =
        ((word & pairs) * (100 + (1000000ULL << 32)) + ((word >> 16) & pairs) * (1 + (10000ULL << 32))) >> 32;
    return true;
}

// A word whose low count bytes (count from 0 to 8) are all ones.
inline unsigned long long numberParsingLowBytes(size_t count) {
    return count == 0 ? 0 : ~0ULL >> (64 - 8 * count);
}

// The value of the digits text[from..length) (from below 8) accumulated as value * 10 + digit in unsigned
// arithmetic that wraps around; not valid when one of them is not a decimal digit. Eight characters go at a
// time as one word, and value * 10^8 + their value is what eight single steps give, wrap-around included.
// The words are those at 0, 8, 16... and the last eight characters, with the bytes before from and those
// already taken turned into '0', which add nothing: so the words are read where a copy of the token wrote
// them, and the processor passes the bytes on from its recent writes without waiting for them. (Returned
// as one small structure, which stays in registers.)
struct NumberParsingDigits {
    unsigned long long value;
    bool valid;
};

inline NumberParsingDigits numberParsingDigitsValue(const char* text, size_t from, size_t length) {
    static const unsigned long long powersOfTen[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    const unsigned long long zeros = 0x3030303030303030ULL;
    const NumberParsingDigits invalid = {0, false};
    unsigned long long result = 0;
    if (length < 8) {
        for (size_t i = from; i < length; i++) {
            if (!numberParsingIsDigit(text[i]))
                return invalid;
            result = result * 10 + (unsigned long long)(text[i] - '0');
        }
        const NumberParsingDigits digits = {result, true};
        return digits;
    }
    unsigned long long eight = 0;
    unsigned long long before = numberParsingLowBytes(from);
    size_t at = 0;
    for (; length - at >= 8; at += 8) {
        if (!numberParsingEightDigits((__dazezir_loadEight(text + at) & ~before) | (zeros & before), eight))
            return invalid;
        result = result * 100000000ULL + eight;
        before = 0;
    }
    const size_t rest = length - at;
    const unsigned long long taken = numberParsingLowBytes(8 - rest);
    if (!numberParsingEightDigits((__dazezir_loadEight(text + length - 8) & ~taken) | (zeros & taken), eight))
        return invalid;
    const NumberParsingDigits digits = {result * powersOfTen[rest] + eight, true};
    return digits;
}

// Whether the decimal digits of magnitude are exactly token[from..]: the overflow test of long integer
// tokens, which catches a value that wrapped around while it was accumulated. Kept out of line (it is rare):
// inlined, it made the integer parsing too large to be inlined into the number readers (8% more
// instructions in a checker's reading loop).
DAZEZIR_COLD DAZEZIR_INLINE bool numberParsingRendersAs(unsigned long long magnitude, const TokenText& token,
                                                        size_t from) {
    size_t position = token.length();
    do {
        if (position == from || token[position - 1] != char('0' + magnitude % 10))
            return false;
        position--;
        magnitude /= 10;
    } while (magnitude != 0);
    return position == from;
}

// Switches the numeric locale to the C one for its lifetime when the program runs under another, so that
// real tokens always read with '.' as the decimal point. Under the C locale it costs one query.
class NumberParsingClassicNumericScope {
public:
    NumberParsingClassicNumericScope() : switched(false) {
        const char* current = std::setlocale(LC_NUMERIC, NULL);
        if (current != NULL && std::strcmp(current, "C") != 0 && std::strcmp(current, "POSIX") != 0) {
            saved = current; // copied: the next setlocale may overwrite the text
            switched = std::setlocale(LC_NUMERIC, "C") != NULL;
        }
    }
    ~NumberParsingClassicNumericScope() {
        if (switched)
            std::setlocale(LC_NUMERIC, saved.c_str());
    }

private:
    bool switched;
    std::string saved;
    NumberParsingClassicNumericScope(const NumberParsingClassicNumericScope&);
    NumberParsingClassicNumericScope& operator=(const NumberParsingClassicNumericScope&);
};

// Whether one division of two doubles is rounded once, to double, in the current rounding mode: not where
// the arithmetic may be carried out in a wider format (FLT_EVAL_METHOD other than 0, as with the x87 unit)
// or rewritten by the compiler (-ffast-math).
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0 && !defined(__FAST_MATH__)
const bool numberParsingDivisionRoundsOnce = true;
#else
const bool numberParsingDivisionRoundsOnce = false;
#endif

// The value of a decimal text, exactly as the formatted scan reads it, without the scan: the text has
// `digits` digits, k of them after the point, which read as one integer are m, and a '-' in front when
// minus. false when it has more than 19 digits or m is above 2^53, or where the arithmetic below is not
// rounded once. Both m and 10^k (k <= 19) are then exact doubles, and one division gives m / 10^k correctly
// rounded in the current rounding mode, the sign included; the scan, which the C library performs with
// correct rounding (required for at most 17 significant digits), gives that very value.
DAZEZIR_INLINE bool numberParsingExactDecimal(bool minus, unsigned long long m, size_t digits, size_t k,
                                              double& value) {
    static const double powersOfTen[20] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                           1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
    // Nineteen digits never wrap around.
    if (!numberParsingDivisionRoundsOnce || digits > 19 || m > 9007199254740992ULL)
        return false;
    // Converted as a signed value, which m fits: compilers may turn an unsigned conversion into arithmetic
    // that gives -0 for 0 when rounding downwards.
    const double magnitude = double(static_cast<long long>(m));
    value = (minus ? -magnitude : magnitude) / powersOfTen[k];
    return true;
}

// Reads the commonest real tokens, an optional '-' and digits with at most one point between two of them,
// exactly as the formatted scan reads them (numberParsingExactDecimal); false, leaving value alone, for every
// other token, which the scan reads.
DAZEZIR_INLINE bool numberParsingReadExactDecimal(const TokenText& token, double& value) {
    const size_t length = token.length();
    const size_t from = length > 0 && token[0] == '-' ? 1 : 0;
    // One pass: the digits make m, a single point is noted where it stands.
    size_t point = 0;
    unsigned long long m = 0;
    for (size_t i = from; i < length; i++) {
        const char c = token[i];
        if (numberParsingIsDigit(c))
            m = m * 10 + (unsigned long long)(c - '0');
        else if (c == '.' && point == 0 && i > from && i + 1 < length)
            point = i;
        else
            return false;
    }
    const size_t digits = length - from - (point == 0 ? 0 : 1);
    return digits > 0 &&
           numberParsingExactDecimal(from == 1, m, digits, point == 0 ? 0 : length - point - 1, value);
}

// The number of digits in text from position i on.
DAZEZIR_INLINE size_t numberParsingDigitRun(const TokenText& text, size_t i) {
    const size_t from = i;
    while (i < text.length() && numberParsingIsDigit(text[i]))
        i++;
    return i - from;
}

// The lenient real grammar, decided here and not by the C library's scan, whose acceptance differs between
// libraries (some take "1e" or "1e+" as the number before the 'e'): an optional sign, digits with at most one
// point and at least one digit on either side of it, then optionally 'e' or 'E', an optional sign and at
// least one digit. The scan then only values a token of this form, which every conforming library reads
// whole.
DAZEZIR_INLINE bool numberParsingIsLenientReal(const TokenText& text) {
    size_t i = 0;
    if (i < text.length() && (text[i] == '-' || text[i] == '+'))
        i++;
    size_t mantissaDigits = numberParsingDigitRun(text, i);
    i += mantissaDigits;
    if (i < text.length() && text[i] == '.') {
        const size_t fraction = numberParsingDigitRun(text, i + 1);
        mantissaDigits += fraction;
        i += 1 + fraction;
    }
    if (mantissaDigits == 0)
        return false;
    if (i < text.length() && (text[i] == 'e' || text[i] == 'E')) {
        i++;
        if (i < text.length() && (text[i] == '-' || text[i] == '+'))
            i++;
        const size_t exponentDigits = numberParsingDigitRun(text, i);
        if (exponentDigits == 0)
            return false;
        i += exponentDigits;
    }
    return i == text.length();
}

// Scans the token as "%lf%s" does; true when exactly one number and nothing after it was found. The
// callers have checked that the token is of the lenient real grammar (numberParsingIsLenientReal) or a
// strict real.
DAZEZIR_INLINE bool numberParsingScanReal(const TokenText& token, double& value) {
    if (numberParsingReadExactDecimal(token, value))
        return true;
    // The text after the number can be as long as the token; short tokens need no allocation.
    char shortRest[128];
    std::vector<char> longRest;
    char* rest = shortRest;
    if (token.length() >= sizeof(shortRest)) {
        longRest.resize(token.length() + 1);
        rest = &longRest[0];
    }
    rest[0] = 0;
    const std::string terminated = token.str();
    NumberParsingClassicNumericScope classic;
    const int scanned = std::sscanf(terminated.c_str(), "%lf%s", &value, rest);
    return scanned == 1 || (scanned == 2 && rest[0] == 0);
}

} // namespace

DAZEZIR_INLINE NumberParse parseInteger(const TokenText& text, long long& value) {
    const size_t length = text.length();
    value = 0;
    if (text.equals("-9223372036854775808")) {
        value = -9223372036854775807LL - 1;
        return NUMBER_PARSED;
    }
    // A lone '-' is not a sign: it is rejected below as a non-digit.
    const bool minus = length > 1 && text[0] == '-';
    const size_t from = minus ? 1 : 0;
    if (length > 20)
        return NUMBER_NOT_INTEGER;
    if (length == 0)
        return NUMBER_PARSED;

    // Accumulated in unsigned arithmetic, which wraps around without undefined behaviour; the overflow test
    // below catches a wrapped value.
    const NumberParsingDigits digits = numberParsingDigitsValue(text.chars, from, length);
    if (!digits.valid || (text[from] == '0' && length > 1))
        return NUMBER_NOT_INTEGER;

    const unsigned long long bits = minus ? 0 - digits.value : digits.value;
    const bool negative = (bits >> 63) != 0;
    const unsigned long long magnitude = negative ? 0 - bits : bits;
    // The two's-complement value of a long token must render back to it: its sign to the token's sign, its
    // magnitude to the token's digits. Anything else wrapped around.
    if (length > 18 && (bits == 0 || negative != minus || !numberParsingRendersAs(magnitude, text, from)))
        return NUMBER_NOT_INT64;
    // Built from the magnitude so that no conversion of an out-of-range unsigned value is needed.
    value = negative ? -(long long)(magnitude - 1) - 1 : (long long)magnitude;
    return NUMBER_PARSED;
}

DAZEZIR_INLINE NumberParse parseInt(const TokenText& text, int& value) {
    long long wide = 0;
    const NumberParse parsed = parseInteger(text, wide);
    value = int(wide);
    if (parsed != NUMBER_PARSED)
        return parsed;
    return wide < -2147483647LL - 1 || wide > 2147483647LL ? NUMBER_NOT_INT32 : NUMBER_PARSED;
}

DAZEZIR_INLINE NumberParse parseUnsigned(const TokenText& text, unsigned long long& value) {
    const size_t length = text.length();
    value = 0;
    if (length > 20 || (length > 1 && text[0] == '0'))
        return NUMBER_NOT_UNSIGNED;
    const NumberParsingDigits digits = numberParsingDigitsValue(text.chars, 0, length);
    if (!digits.valid)
        return NUMBER_NOT_UNSIGNED;
    // Nineteen digits never wrap around, and twenty digits do exactly when they exceed the largest value,
    // so this one comparison is the whole overflow test.
    if (length == 20 && std::memcmp(text.chars, "18446744073709551615", 20) > 0)
        return NUMBER_NOT_UINT64;
    value = digits.value;
    return NUMBER_PARSED;
}

DAZEZIR_INLINE NumberParse parseReal(const TokenText& text, double& value) {
    value = 0;
    if (!numberParsingIsLenientReal(text) || !numberParsingScanReal(text, value) || __dazezir_isNaN(value))
        return NUMBER_NOT_REAL;
    return NUMBER_PARSED;
}

DAZEZIR_INLINE NumberParse parseStrictReal(const TokenText& token, int minAfterPointDigitCount,
                                           int maxAfterPointDigitCount, double& value) {
    value = 0;
    const size_t length = token.length();
    if (length < 1 || length > 1000 || !(token[0] == '-' || numberParsingIsDigit(token[0])) ||
        !numberParsingIsDigit(token[length - 1]))
        return NUMBER_NOT_STRICT_REAL;
    // The digits' value m, the point left out, is made on the way for the exact reading below.
    size_t pointPosition = std::string::npos;
    unsigned long long m = numberParsingIsDigit(token[0]) ? (unsigned long long)(token[0] - '0') : 0;
    for (size_t i = 1; i + 1 < length; i++) {
        if (token[i] == '.' && pointPosition == std::string::npos)
            pointPosition = i;
        else if (!numberParsingIsDigit(token[i]))
            return NUMBER_NOT_STRICT_REAL;
        else
            m = m * 10 + (unsigned long long)(token[i] - '0');
    }
    if (length > 1)
        m = m * 10 + (unsigned long long)(token[length - 1] - '0');

    const int afterPointDigitCount = pointPosition == std::string::npos ? 0 : int(length - pointPosition - 1);
    if (afterPointDigitCount < minAfterPointDigitCount || afterPointDigitCount > maxAfterPointDigitCount)
        return NUMBER_WRONG_AFTER_POINT;

    const size_t firstDigit = token[0] == '-' ? 1 : 0;
    if (!numberParsingIsDigit(token[firstDigit]) ||
        (token[firstDigit] == '0' && firstDigit + 1 < length && numberParsingIsDigit(token[firstDigit + 1])))
        return NUMBER_NOT_STRICT_REAL;

    // The token is now an optional '-' and digits with at most one point between two of them.
    const size_t digits = length - firstDigit - (pointPosition == std::string::npos ? 0 : 1);
    if ((!numberParsingExactDecimal(firstDigit == 1, m, digits, size_t(afterPointDigitCount), value) &&
         !numberParsingScanReal(token, value)) ||
        __dazezir_isNaN(value) || value > 1e300 || value < -1e300)
        return NUMBER_NOT_REAL;
    if (token[0] == '-' && !(value < 0))
        return NUMBER_REDUNDANT_MINUS;
    return NUMBER_PARSED;
}

} // namespace dazezir
