// Numeric tokens: the integer, unsigned and real grammars, range checks and bounds hits.
#include "streams/numbers.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "streams/token_readers.h"
#include "streams/validator.h"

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

// Ends the run on the stream with a token rejection: the prefix, then the shortened token in double quotes.
[[noreturn]] void numbersRejectToken(InStream& in, const char* prefix, const std::string& token) {
    in.quits(_pe, std::string(prefix) + "\"" + __dazezir_part(token) + "\" found");
}

bool numbersIsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of eight digit characters loaded by __dazezir_loadEight; false when one of them is not a digit.
inline bool numbersEightDigits(unsigned long long word, unsigned long long& value) {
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
inline unsigned long long numbersLowBytes(size_t count) {
    return count == 0 ? 0 : ~0ULL >> (64 - 8 * count);
}

// The value of the digits text[from..length) (from below 8) accumulated as value * 10 + digit in unsigned
// arithmetic that wraps around; not valid when one of them is not a decimal digit. Eight characters go at a
// time as one word, and value * 10^8 + their value is what eight single steps give, wrap-around included.
// The words are those at 0, 8, 16... and the last eight characters, with the bytes before from and those
// already taken turned into '0', which add nothing: so the words are read where a copy of the token wrote
// them, and the processor passes the bytes on from its recent writes without waiting for them. (Returned
// as one small structure, which stays in registers.)
struct NumbersDigits {
    unsigned long long value;
    bool valid;
};

inline NumbersDigits numbersDigitsValue(const char* text, size_t from, size_t length) {
    static const unsigned long long powersOfTen[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    const unsigned long long zeros = 0x3030303030303030ULL;
    const NumbersDigits invalid = {0, false};
    unsigned long long result = 0;
    if (length < 8) {
        for (size_t i = from; i < length; i++) {
            if (!numbersIsDigit(text[i]))
                return invalid;
            result = result * 10 + (unsigned long long)(text[i] - '0');
        }
        const NumbersDigits digits = {result, true};
        return digits;
    }
    unsigned long long eight = 0;
    unsigned long long before = numbersLowBytes(from);
    size_t at = 0;
    for (; length - at >= 8; at += 8) {
        if (!numbersEightDigits((__dazezir_loadEight(text + at) & ~before) | (zeros & before), eight))
            return invalid;
        result = result * 100000000ULL + eight;
        before = 0;
    }
    const size_t rest = length - at;
    const unsigned long long taken = numbersLowBytes(8 - rest);
    if (!numbersEightDigits((__dazezir_loadEight(text + length - 8) & ~taken) | (zeros & taken), eight))
        return invalid;
    const NumbersDigits digits = {result * powersOfTen[rest] + eight, true};
    return digits;
}

// Whether the decimal digits of magnitude are exactly token[from..]: the overflow test of long integer
// tokens, which catches a value that wrapped around while it was accumulated.
bool numbersRendersAs(unsigned long long magnitude, const std::string& token, size_t from) {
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
class NumbersClassicNumericScope {
public:
    NumbersClassicNumericScope() : switched(false) {
        const char* current = std::setlocale(LC_NUMERIC, NULL);
        if (current != NULL && std::strcmp(current, "C") != 0 && std::strcmp(current, "POSIX") != 0) {
            saved = current; // copied: the next setlocale may overwrite the text
            switched = std::setlocale(LC_NUMERIC, "C") != NULL;
        }
    }
    ~NumbersClassicNumericScope() {
        if (switched)
            std::setlocale(LC_NUMERIC, saved.c_str());
    }

private:
    bool switched;
    std::string saved;
    NumbersClassicNumericScope(const NumbersClassicNumericScope&);
    NumbersClassicNumericScope& operator=(const NumbersClassicNumericScope&);
};

// Whether one division of two doubles is rounded once, to double, in the current rounding mode: not where
// the arithmetic may be carried out in a wider format (FLT_EVAL_METHOD other than 0, as with the x87 unit)
// or rewritten by the compiler (-ffast-math).
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0 && !defined(__FAST_MATH__)
const bool numbersDivisionRoundsOnce = true;
#else
const bool numbersDivisionRoundsOnce = false;
#endif

// The value of a decimal text, exactly as the formatted scan reads it, without the scan: the text has
// `digits` digits, k of them after the point, which read as one integer are m, and a '-' in front when
// minus. false when it has more than 19 digits or m is above 2^53, or where the arithmetic below is not
// rounded once. Both m and 10^k (k <= 19) are then exact doubles, and one division gives m / 10^k correctly
// rounded in the current rounding mode, the sign included; the scan, which the C library performs with
// correct rounding (required for at most 17 significant digits), gives that very value.
bool numbersExactDecimal(bool minus, unsigned long long m, size_t digits, size_t k, double& value) {
    static const double powersOfTen[20] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                           1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
    // Nineteen digits never wrap around.
    if (!numbersDivisionRoundsOnce || digits > 19 || m > 9007199254740992ULL)
        return false;
    // Converted as a signed value, which m fits: compilers may turn an unsigned conversion into arithmetic
    // that gives -0 for 0 when rounding downwards.
    const double magnitude = double(static_cast<long long>(m));
    value = (minus ? -magnitude : magnitude) / powersOfTen[k];
    return true;
}

// Reads the commonest real tokens, an optional '-' and digits with at most one point between two of them,
// exactly as the formatted scan reads them (numbersExactDecimal); false, leaving value alone, for every
// other token, which the scan reads.
bool numbersReadExactDecimal(const std::string& token, double& value) {
    const size_t length = token.length();
    const size_t from = length > 0 && token[0] == '-' ? 1 : 0;
    // One pass: the digits make m, a single point is noted where it stands.
    size_t point = 0;
    unsigned long long m = 0;
    for (size_t i = from; i < length; i++) {
        const char c = token[i];
        if (numbersIsDigit(c))
            m = m * 10 + (unsigned long long)(c - '0');
        else if (c == '.' && point == 0 && i > from && i + 1 < length)
            point = i;
        else
            return false;
    }
    const size_t digits = length - from - (point == 0 ? 0 : 1);
    return digits > 0 &&
           numbersExactDecimal(from == 1, m, digits, point == 0 ? 0 : length - point - 1, value);
}

// The number of digits in text from position i on.
size_t numbersDigitRun(const std::string& text, size_t i) {
    const size_t from = i;
    while (i < text.length() && numbersIsDigit(text[i]))
        i++;
    return i - from;
}

// The lenient real grammar, decided here and not by the C library's scan, whose acceptance differs between
// libraries (some take "1e" or "1e+" as the number before the 'e'): an optional sign, digits with at most one
// point and at least one digit on either side of it, then optionally 'e' or 'E', an optional sign and at
// least one digit. The scan then only values a token of this form, which every conforming library reads
// whole.
bool numbersIsLenientReal(const std::string& text) {
    size_t i = 0;
    if (i < text.length() && (text[i] == '-' || text[i] == '+'))
        i++;
    size_t mantissaDigits = numbersDigitRun(text, i);
    i += mantissaDigits;
    if (i < text.length() && text[i] == '.') {
        const size_t fraction = numbersDigitRun(text, i + 1);
        mantissaDigits += fraction;
        i += 1 + fraction;
    }
    if (mantissaDigits == 0)
        return false;
    if (i < text.length() && (text[i] == 'e' || text[i] == 'E')) {
        i++;
        if (i < text.length() && (text[i] == '-' || text[i] == '+'))
            i++;
        const size_t exponentDigits = numbersDigitRun(text, i);
        if (exponentDigits == 0)
            return false;
        i += exponentDigits;
    }
    return i == text.length();
}

// Scans the token as "%lf%s" does; true when exactly one number and nothing after it was found. The
// callers have checked that the token is of the lenient real grammar (numbersIsLenientReal) or a strict
// real.
bool numbersScanReal(const std::string& token, double& value) {
    if (numbersReadExactDecimal(token, value))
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
    NumbersClassicNumericScope classic;
    const int scanned = std::sscanf(token.c_str(), "%lf%s", &value, rest);
    return scanned == 1 || (scanned == 2 && rest[0] == 0);
}

// The strict real grammar: an optional '-', an integer part without leading zeros and, as the digit counts
// allow, a point with digits after it; no exponent, no '+', no negative zero, magnitude at most 1e300.
double numbersStringToStrictDouble(InStream& in, const std::string& token, int minAfterPointDigitCount,
                                   int maxAfterPointDigitCount) {
    if (minAfterPointDigitCount < 0)
        in.quit(_fail, "stringToStrictDouble: minAfterPointDigitCount should be non-negative.");
    if (minAfterPointDigitCount > maxAfterPointDigitCount)
        in.quit(_fail, "stringToStrictDouble: minAfterPointDigitCount should be less or equal to "
                       "maxAfterPointDigitCount.");

    const size_t length = token.length();
    if (length < 1 || length > 1000 || !(token[0] == '-' || numbersIsDigit(token[0])) ||
        !numbersIsDigit(token[length - 1]))
        numbersRejectToken(in, "Expected strict double, but ", token);
    // The digits' value m, the point left out, is made on the way for the exact reading below.
    size_t pointPosition = std::string::npos;
    unsigned long long m = numbersIsDigit(token[0]) ? (unsigned long long)(token[0] - '0') : 0;
    for (size_t i = 1; i + 1 < length; i++) {
        if (token[i] == '.' && pointPosition == std::string::npos)
            pointPosition = i;
        else if (!numbersIsDigit(token[i]))
            numbersRejectToken(in, "Expected strict double, but ", token);
        else
            m = m * 10 + (unsigned long long)(token[i] - '0');
    }
    if (length > 1)
        m = m * 10 + (unsigned long long)(token[length - 1] - '0');

    const int afterPointDigitCount = pointPosition == std::string::npos ? 0 : int(length - pointPosition - 1);
    if (afterPointDigitCount < minAfterPointDigitCount || afterPointDigitCount > maxAfterPointDigitCount)
        in.quits(_pe, "Expected strict double with number of digits after point in range [" +
                          vtos(minAfterPointDigitCount) + "," + vtos(maxAfterPointDigitCount) + "], but \"" +
                          __dazezir_part(token) + "\" found");

    const size_t firstDigit = token[0] == '-' ? 1 : 0;
    if (!numbersIsDigit(token[firstDigit]) ||
        (token[firstDigit] == '0' && firstDigit + 1 < length && numbersIsDigit(token[firstDigit + 1])))
        numbersRejectToken(in, "Expected strict double, but ", token);

    // The token is now an optional '-' and digits with at most one point between two of them.
    const size_t digits = length - firstDigit - (pointPosition == std::string::npos ? 0 : 1);
    double value = 0;
    if ((!numbersExactDecimal(firstDigit == 1, m, digits, size_t(afterPointDigitCount), value) &&
         !numbersScanReal(token, value)) ||
        __dazezir_isNaN(value) || value > 1e300 || value < -1e300)
        numbersRejectToken(in, "Expected double, but ", token);
    if (token[0] == '-' && !(value < 0))
        numbersRejectToken(in, "Redundant minus in ", token);
    return value;
}

// The start of every single-value reader: on a lenient stream, the end of input is reported with the
// reader's own message, and a token that lies whole in a named file's buffer is read into the stream's
// scratch buffer at once; the result tells where its characters are read fastest until the next read (in the
// file's buffer). NULL when the token is still to be read.
const char* numbersStartToken(InStream& in, const char* endOfFileMessage) {
    if (in.strict)
        return NULL;
    const char* const bytes = __dazezir_readBufferedToken(in, in.scratchToken);
    if (bytes == NULL && in.seekEof())
        in.quit(_unexpected_eof, endOfFileMessage);
    return bytes;
}

// One token read into the stream's scratch buffer.
const std::string& numbersReadToken(InStream& in, const char* endOfFileMessage) {
    if (numbersStartToken(in, endOfFileMessage) == NULL)
        in.readWordTo(in.scratchToken);
    return in.scratchToken;
}

// What the standard-handle integer reader found.
enum NumbersHandleInteger {
    NUMBERS_HANDLE_VALUED,  // a plain integer token, its value made on the way
    NUMBERS_HANDLE_TOKEN,   // another whole token, in scratchToken, for the integer grammar
    NUMBERS_HANDLE_NOT_READ // nothing taken: the token reader reads it
};

// On a standard handle (one getc at a time, nothing given back) an integer token is read and valued in one
// pass, as the token reader followed by the integer grammar would read and value it: each digit is added to
// the value as getc hands it out, and the characters go to scratchToken once the token is whole. The
// commonest tokens, an optional '-' and 1 to 18 digits without a leading zero (a lone "0" included), are
// valued here. Another token of at most 20 characters ended by white space or the end of input is left in
// scratchToken for the grammar. A token that goes on with another character, or beyond 20 characters, is
// given back whole (none of its characters is a line feed, so the line count is untouched) and the token
// reader reads it again; so does a first character that cannot start a plain integer.
NumbersHandleInteger numbersReadHandleInteger(InStream& in, long long& value) {
    if (!in.standardHandle || in.reader == NULL || in.tokenLengthLimit < 20 ||
        __dazezir_exactReaderClass(in.reader) != __dazezir_HANDLE_READER)
        return NUMBERS_HANDLE_NOT_READ;
    FileInputStreamReader& r = *static_cast<FileInputStreamReader*>(in.reader);
    if (r.file == NULL || !r.pushedBack.empty() || __dazezir_handleAtEnd(r.file))
        return NUMBERS_HANDLE_NOT_READ;
    in.lastReadLine = r.line;
    // A local copy of the handle: the stores to text cannot change it, so it stays in a register.
    std::FILE* const file = r.file;
    char text[20];
    size_t length = 0;
    int c = __dazezir_handleGetc(file);
    const bool minus = c == '-';
    if (minus) {
        text[length++] = '-';
        c = __dazezir_handleGetc(file);
    }
    unsigned long long magnitude = 0;
    while (c >= '0' && c <= '9' && length < sizeof(text)) {
        text[length++] = char(c);
        magnitude = magnitude * 10 + (unsigned long long)(c - '0');
        c = __dazezir_handleGetc(file);
    }
    // The character after the token is given back as the token reader gives it back.
    const int after = FileInputStreamReader::fromGetc(c);
    if (length == 0 || !(after == EOF_CHAR || __dazezir_isStreamBlank(after))) {
        r.pushedBack.push_back(after);
        while (length > 0)
            r.pushedBack.push_back(text[--length]);
        return NUMBERS_HANDLE_NOT_READ;
    }
    r.pushedBack.push_back(after);
    in.scratchToken.clear();
    in.scratchToken.append(text, length);
    const size_t digits = length - (minus ? 1 : 0);
    if (digits == 0 || digits > 18 || (text[length - digits] == '0' && (digits > 1 || minus)))
        return NUMBERS_HANDLE_TOKEN;
    value = minus ? -(long long)magnitude : (long long)magnitude;
    return NUMBERS_HANDLE_VALUED;
}

// The integer grammar on text, whose characters are read at bytes (text's own, or the same characters
// elsewhere).
long long numbersParseLongLong(InStream& in, const std::string& text, const char* bytes) {
    const size_t length = text.length();
    if (length == 20 && text == "-9223372036854775808")
        return -9223372036854775807LL - 1;
    // A lone '-' is not a sign: it is rejected below as a non-digit.
    const bool minus = length > 1 && bytes[0] == '-';
    const size_t from = minus ? 1 : 0;
    if (length > 20)
        numbersRejectToken(in, "Expected integer, but ", text);
    if (length == 0)
        return 0;

    // Accumulated in unsigned arithmetic, which wraps around without undefined behaviour; the overflow test
    // below catches a wrapped value.
    const NumbersDigits digits = numbersDigitsValue(bytes, from, length);
    if (!digits.valid)
        numbersRejectToken(in, "Expected integer, but ", text);
    const unsigned long long value = digits.value;
    if (bytes[from] == '0' && length > 1)
        numbersRejectToken(in, "Expected integer, but ", text);

    const unsigned long long bits = minus ? 0 - value : value;
    const bool negative = (bits >> 63) != 0;
    const unsigned long long magnitude = negative ? 0 - bits : bits;
    if (length > 18) {
        // The two's-complement value must render back to the token: its sign to the token's sign, its
        // magnitude to the token's digits. Anything else wrapped around.
        const bool canonical =
            bits == 0 ? false : (negative == minus && numbersRendersAs(magnitude, text, from));
        if (!canonical)
            numbersRejectToken(in, "Expected int64, but ", text);
    }
    // Built from the magnitude so that no conversion of an out-of-range unsigned value is needed.
    return negative ? -(long long)(magnitude - 1) - 1 : (long long)magnitude;
}

// One token read by the integer grammar (readInteger and readLong).
long long numbersReadLongLong(InStream& in, const char* endOfFileMessage) {
    const char* bytes = numbersStartToken(in, endOfFileMessage);
    if (bytes == NULL) {
        long long value = 0;
        const NumbersHandleInteger read = numbersReadHandleInteger(in, value);
        if (read == NUMBERS_HANDLE_VALUED)
            return value;
        if (read == NUMBERS_HANDLE_NOT_READ)
            in.readWordTo(in.scratchToken);
        bytes = in.scratchToken.data();
    }
    return numbersParseLongLong(in, in.scratchToken, bytes);
}

// Bounds are written as readable integers (10^9) or as reals with 6 significant digits.
template <typename T> std::string numbersBoundText(T bound) {
    return toHumanReadableString(bound);
}
std::string numbersBoundText(double bound) {
    return vtos(bound);
}

template <typename T> bool numbersHitsBound(T bound, T value) {
    return value == bound;
}

// A real hits a bound when it is within EPS of it: by absolute difference for bounds near zero, otherwise by
// the smaller of the absolute and the relative difference. An exact match always hits, infinite bounds too.
bool numbersHitsBound(double bound, double value) {
    if (value == bound)
        return true;
    const double absolute = std::fabs(value - bound);
    // Far from the bound, the relative difference is more than twice EPS by a margin no rounding closes, so
    // the division below is spared. NaNs and infinities fail the test and take the full way.
    if (absolute >= ValidatorBoundsHit::EPS && absolute > 2 * ValidatorBoundsHit::EPS * std::fabs(bound))
        return false;
    double delta = absolute;
    if (std::fabs(bound) > 1e-9) {
        const double relative = std::fabs(absolute / bound);
        if (relative < delta)
            delta = relative;
    }
    return delta < ValidatorBoundsHit::EPS;
}

// A range violation: a wrong answer worded with the name and, during a list read, the element number; kind
// is "Integer", "Unsigned integer", "Double" or "Strict double". Kept out of the check, so that values within
// range pay nothing for building the message.
template <typename T>
[[noreturn]] DAZEZIR_COLD void numbersRangeViolated(InStream& in, const char* kind, T value, T minv, T maxv,
                                                    const std::string& name) {
    std::string message = kind;
    const std::string range =
        "violates the range [" + numbersBoundText(minv) + ", " + numbersBoundText(maxv) + "]";
    if (in.elementIndex == NO_ELEMENT_INDEX) {
        if (name.empty())
            message += " " + vtos(value) + " " + range;
        else
            message += " parameter [name=" + name + "] equals to " + vtos(value) + ", " + range;
    } else {
        if (name.empty())
            message +=
                " element [index=" + vtos(in.elementIndex) + "] equals to " + vtos(value) + ", " + range;
        else
            message += " element " + name + "[" + vtos(in.elementIndex) + "] equals to " + vtos(value) +
                       ", " + range;
    }
    in.quits(_wa, message);
}

// The range check of every range form; a value within range on a strict stream with a name tells the
// validator which bounds it hit.
template <typename T>
T numbersCheckRange(InStream& in, const char* kind, T value, T minv, T maxv, const std::string& name) {
    if (value < minv || value > maxv)
        numbersRangeViolated(in, kind, value, minv, maxv, name);
    if (in.strict && !name.empty())
        validator.addBoundsHit(
            name, ValidatorBoundsHit(numbersHitsBound(minv, value), numbersHitsBound(maxv, value)));
    return value;
}

bool numbersIsMinusOne(long long m) {
    return m == -1;
}
bool numbersIsMinusOne(unsigned long long) {
    return false;
}

template <typename T> std::string numbersHumanReadable(T n) {
    if (n == 0)
        return "0";
    T m = n;
    int zeroCount = 0;
    while (m % 10 == 0) {
        m /= 10;
        zeroCount++;
    }
    if (zeroCount <= 6)
        return vtos(n);
    if (m == 1)
        return "10^" + vtos(zeroCount);
    if (numbersIsMinusOne(m))
        return "-10^" + vtos(zeroCount);
    return vtos(m) + "*10^" + vtos(zeroCount);
}

} // namespace

DAZEZIR_INLINE long long stringToLongLong(InStream& in, const std::string& text) {
    return numbersParseLongLong(in, text, text.data());
}

DAZEZIR_INLINE unsigned long long stringToUnsignedLongLong(InStream& in, const std::string& text) {
    const size_t length = text.length();
    if (length > 20 || (length > 1 && text[0] == '0'))
        numbersRejectToken(in, "Expected unsigned integer, but ", text);
    const NumbersDigits digits = numbersDigitsValue(text.data(), 0, length);
    if (!digits.valid)
        numbersRejectToken(in, "Expected unsigned integer, but ", text);
    const unsigned long long value = digits.value;
    // Nineteen digits never wrap around, and twenty digits do exactly when they exceed the largest value,
    // so this one comparison is the whole overflow test.
    if (length == 20 && text.compare("18446744073709551615") > 0)
        numbersRejectToken(in, "Expected unsigned int64, but ", text);
    return value;
}

DAZEZIR_INLINE double stringToDouble(InStream& in, const std::string& text) {
    double value = 0;
    if (!numbersIsLenientReal(text) || !numbersScanReal(text, value) || __dazezir_isNaN(value))
        numbersRejectToken(in, "Expected double, but ", text);
    return value;
}

DAZEZIR_INLINE std::string toHumanReadableString(int n) {
    return numbersHumanReadable((long long)n);
}
DAZEZIR_INLINE std::string toHumanReadableString(long long n) {
    return numbersHumanReadable(n);
}
DAZEZIR_INLINE std::string toHumanReadableString(unsigned long long n) {
    return numbersHumanReadable(n);
}

DAZEZIR_INLINE int InStream::readInteger() {
    const long long value = numbersReadLongLong(*this, "Unexpected end of file - int32 expected");
    if (value < -2147483647LL - 1 || value > 2147483647LL)
        numbersRejectToken(*this, "Expected int32, but ", scratchToken);
    return int(value);
}

DAZEZIR_INLINE int InStream::readInt() {
    return readInteger();
}

DAZEZIR_INLINE long long InStream::readLong() {
    return numbersReadLongLong(*this, "Unexpected end of file - int64 expected");
}

DAZEZIR_INLINE unsigned long long InStream::readUnsignedLong() {
    return stringToUnsignedLongLong(*this,
                                    numbersReadToken(*this, "Unexpected end of file - int64 expected"));
}

DAZEZIR_INLINE double InStream::readReal() {
    return stringToDouble(*this, numbersReadToken(*this, "Unexpected end of file - double expected"));
}

DAZEZIR_INLINE double InStream::readDouble() {
    return readReal();
}

DAZEZIR_INLINE int InStream::readInteger(int minv, int maxv, const std::string& variableName) {
    return numbersCheckRange(*this, "Integer", readInteger(), minv, maxv, variableName);
}

DAZEZIR_INLINE int InStream::readInt(int minv, int maxv, const std::string& variableName) {
    return readInteger(minv, maxv, variableName);
}

DAZEZIR_INLINE long long InStream::readLong(long long minv, long long maxv, const std::string& variableName) {
    return numbersCheckRange(*this, "Integer", readLong(), minv, maxv, variableName);
}

DAZEZIR_INLINE unsigned long long InStream::readUnsignedLong(unsigned long long minv, unsigned long long maxv,
                                                             const std::string& variableName) {
    return numbersCheckRange(*this, "Unsigned integer", readUnsignedLong(), minv, maxv, variableName);
}

DAZEZIR_INLINE unsigned long long InStream::readLong(unsigned long long minv, unsigned long long maxv,
                                                     const std::string& variableName) {
    return readUnsignedLong(minv, maxv, variableName);
}

DAZEZIR_INLINE double InStream::readReal(double minv, double maxv, const std::string& variableName) {
    return numbersCheckRange(*this, "Double", readReal(), minv, maxv, variableName);
}

DAZEZIR_INLINE double InStream::readDouble(double minv, double maxv, const std::string& variableName) {
    return readReal(minv, maxv, variableName);
}

DAZEZIR_INLINE double InStream::readStrictReal(double minv, double maxv, int minAfterPointDigitCount,
                                               int maxAfterPointDigitCount, const std::string& variableName) {
    const double value = numbersStringToStrictDouble(
        *this, numbersReadToken(*this, "Unexpected end of file - strict double expected"),
        minAfterPointDigitCount, maxAfterPointDigitCount);
    return numbersCheckRange(*this, "Strict double", value, minv, maxv, variableName);
}

DAZEZIR_INLINE double InStream::readStrictDouble(double minv, double maxv, int minAfterPointDigitCount,
                                                 int maxAfterPointDigitCount,
                                                 const std::string& variableName) {
    return readStrictReal(minv, maxv, minAfterPointDigitCount, maxAfterPointDigitCount, variableName);
}

// The list forms differ only in the operation named in their size messages and the element reader.

DAZEZIR_INLINE std::vector<int> InStream::readInts(int size, int indexBase) {
    return __dazezir_readList<int>("readInts", size, indexBase, true, [&] { return readInteger(); });
}

DAZEZIR_INLINE std::vector<int> InStream::readIntegers(int size, int indexBase) {
    return __dazezir_readList<int>("readIntegers", size, indexBase, true, [&] { return readInteger(); });
}

DAZEZIR_INLINE std::vector<long long> InStream::readLongs(int size, int indexBase) {
    return __dazezir_readList<long long>("readLongs", size, indexBase, true, [&] { return readLong(); });
}

DAZEZIR_INLINE std::vector<unsigned long long> InStream::readUnsignedLongs(int size, int indexBase) {
    return __dazezir_readList<unsigned long long>("readUnsignedLongs", size, indexBase, true,
                                                  [&] { return readUnsignedLong(); });
}

DAZEZIR_INLINE std::vector<double> InStream::readReals(int size, int indexBase) {
    return __dazezir_readList<double>("readReals", size, indexBase, true, [&] { return readReal(); });
}

DAZEZIR_INLINE std::vector<double> InStream::readDoubles(int size, int indexBase) {
    return __dazezir_readList<double>("readDoubles", size, indexBase, true, [&] { return readReal(); });
}

DAZEZIR_INLINE std::vector<int> InStream::readInts(int size, int minv, int maxv,
                                                   const std::string& variablesName, int indexBase) {
    return __dazezir_readList<int>("readInts", size, indexBase, true,
                                   [&] { return readInteger(minv, maxv, variablesName); });
}

DAZEZIR_INLINE std::vector<int> InStream::readIntegers(int size, int minv, int maxv,
                                                       const std::string& variablesName, int indexBase) {
    return __dazezir_readList<int>("readIntegers", size, indexBase, true,
                                   [&] { return readInteger(minv, maxv, variablesName); });
}

DAZEZIR_INLINE std::vector<long long> InStream::readLongs(int size, long long minv, long long maxv,
                                                          const std::string& variablesName, int indexBase) {
    return __dazezir_readList<long long>("readLongs", size, indexBase, true,
                                         [&] { return readLong(minv, maxv, variablesName); });
}

DAZEZIR_INLINE std::vector<unsigned long long> InStream::readUnsignedLongs(int size, unsigned long long minv,
                                                                           unsigned long long maxv,
                                                                           const std::string& variablesName,
                                                                           int indexBase) {
    return __dazezir_readList<unsigned long long>("readUnsignedLongs", size, indexBase, true, [&] {
        return readUnsignedLong(minv, maxv, variablesName);
    });
}

DAZEZIR_INLINE std::vector<double> InStream::readReals(int size, double minv, double maxv,
                                                       const std::string& variablesName, int indexBase) {
    return __dazezir_readList<double>("readReals", size, indexBase, true,
                                      [&] { return readReal(minv, maxv, variablesName); });
}

DAZEZIR_INLINE std::vector<double> InStream::readDoubles(int size, double minv, double maxv,
                                                         const std::string& variablesName, int indexBase) {
    return __dazezir_readList<double>("readDoubles", size, indexBase, true,
                                      [&] { return readReal(minv, maxv, variablesName); });
}

DAZEZIR_INLINE std::vector<double>
InStream::readStrictReals(int size, double minv, double maxv, int minAfterPointDigitCount,
                          int maxAfterPointDigitCount, const std::string& variablesName, int indexBase) {
    return __dazezir_readList<double>("readStrictReals", size, indexBase, true, [&] {
        return readStrictReal(minv, maxv, minAfterPointDigitCount, maxAfterPointDigitCount, variablesName);
    });
}

DAZEZIR_INLINE std::vector<double>
InStream::readStrictDoubles(int size, double minv, double maxv, int minAfterPointDigitCount,
                            int maxAfterPointDigitCount, const std::string& variablesName, int indexBase) {
    return __dazezir_readList<double>("readStrictDoubles", size, indexBase, true, [&] {
        return readStrictReal(minv, maxv, minAfterPointDigitCount, maxAfterPointDigitCount, variablesName);
    });
}

} // namespace dazezir
