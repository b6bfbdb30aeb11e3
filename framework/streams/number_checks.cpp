// Number checks: rejection and range messages, readable bounds and bounds hits.
#include "streams/number_checks.h"

#include <cmath>

#include "streams/validator.h"

namespace dazezir {

namespace {

// Bounds are written as readable integers (10^9) or as reals with 6 significant digits.
template <typename T> std::string numberChecksBoundText(T bound) {
    return toHumanReadableString(bound);
}
DAZEZIR_INLINE std::string numberChecksBoundText(double bound) {
    return vtos(bound);
}

template <typename T> bool numberChecksHitsBound(T bound, T value) {
    return value == bound;
}

// A real hits a bound when it is within EPS of it: by absolute difference for bounds near zero, otherwise by
// the smaller of the absolute and the relative difference. An exact match always hits, infinite bounds too.
DAZEZIR_INLINE bool numberChecksHitsBound(double bound, double value) {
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
[[noreturn]] DAZEZIR_COLD void numberChecksRangeViolated(InStream& in, const char* kind, T value, T minv,
                                                         T maxv, const std::string& name) {
    std::string message = kind;
    const std::string range =
        "violates the range [" + numberChecksBoundText(minv) + ", " + numberChecksBoundText(maxv) + "]";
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

template <typename T>
T numberChecksCheckRange(InStream& in, const char* kind, T value, T minv, T maxv, const std::string& name) {
    if (value < minv || value > maxv)
        numberChecksRangeViolated(in, kind, value, minv, maxv, name);
    if (in.strict && !name.empty())
        validator.addBoundsHit(
            name, ValidatorBoundsHit(numberChecksHitsBound(minv, value), numberChecksHitsBound(maxv, value)));
    return value;
}

DAZEZIR_INLINE bool numberChecksIsMinusOne(long long m) {
    return m == -1;
}
DAZEZIR_INLINE bool numberChecksIsMinusOne(unsigned long long) {
    return false;
}

template <typename T> std::string numberChecksHumanReadable(T n) {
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
    if (numberChecksIsMinusOne(m))
        return "-10^" + vtos(zeroCount);
    return vtos(m) + "*10^" + vtos(zeroCount);
}

} // namespace

// Each rejection is the grammar's prefix, then the shortened token in double quotes.
DAZEZIR_INLINE void rejectNumber(InStream& in, NumberParse reason, const TokenText& text,
                                 int minAfterPointDigitCount, int maxAfterPointDigitCount) {
    const std::string token = text.str();
    const char* prefix = "Expected integer, but ";
    switch (reason) {
    case NUMBER_PARSED:
    case NUMBER_NOT_INTEGER:
        break;
    case NUMBER_NOT_INT64:
        prefix = "Expected int64, but ";
        break;
    case NUMBER_NOT_INT32:
        prefix = "Expected int32, but ";
        break;
    case NUMBER_NOT_UNSIGNED:
        prefix = "Expected unsigned integer, but ";
        break;
    case NUMBER_NOT_UINT64:
        prefix = "Expected unsigned int64, but ";
        break;
    case NUMBER_NOT_REAL:
        prefix = "Expected double, but ";
        break;
    case NUMBER_NOT_STRICT_REAL:
        prefix = "Expected strict double, but ";
        break;
    case NUMBER_WRONG_AFTER_POINT:
        in.quits(_pe, "Expected strict double with number of digits after point in range [" +
                          vtos(minAfterPointDigitCount) + "," + vtos(maxAfterPointDigitCount) + "], but \"" +
                          __dazezir_part(token) + "\" found");
    case NUMBER_REDUNDANT_MINUS:
        prefix = "Redundant minus in ";
        break;
    }
    in.quits(_pe, std::string(prefix) + "\"" + __dazezir_part(token) + "\" found");
}

DAZEZIR_INLINE int checkNumberRange(InStream& in, const char* kind, int value, int minv, int maxv,
                                    const std::string& name) {
    return numberChecksCheckRange(in, kind, value, minv, maxv, name);
}

DAZEZIR_INLINE long long checkNumberRange(InStream& in, const char* kind, long long value, long long minv,
                                          long long maxv, const std::string& name) {
    return numberChecksCheckRange(in, kind, value, minv, maxv, name);
}

DAZEZIR_INLINE unsigned long long checkNumberRange(InStream& in, const char* kind, unsigned long long value,
                                                   unsigned long long minv, unsigned long long maxv,
                                                   const std::string& name) {
    return numberChecksCheckRange(in, kind, value, minv, maxv, name);
}

DAZEZIR_INLINE double checkNumberRange(InStream& in, const char* kind, double value, double minv, double maxv,
                                       const std::string& name) {
    return numberChecksCheckRange(in, kind, value, minv, maxv, name);
}

DAZEZIR_INLINE std::string toHumanReadableString(int n) {
    return numberChecksHumanReadable((long long)n);
}
DAZEZIR_INLINE std::string toHumanReadableString(long long n) {
    return numberChecksHumanReadable(n);
}
DAZEZIR_INLINE std::string toHumanReadableString(unsigned long long n) {
    return numberChecksHumanReadable(n);
}

} // namespace dazezir
