// Points, partial verdicts and expected-but-found verdicts.
#include "run/points.h"

#include <cfloat>
#include <cstdlib>

#include "streams/numbers.h"

namespace dazezir {

namespace {

// What a value is as the names below tell it: 0 a finite number, 1 NaN, 2 infinity, 3 minus infinity.
DAZEZIR_INLINE int pointsNonFiniteKind(double value) {
    if (__dazezir_isNaN(value))
        return 1;
    if (value > DBL_MAX)
        return 2;
    return value < -DBL_MAX ? 3 : 0;
}

// The framework's own text of a value that is not finite, as scores and compared values show it: the C
// library writes "-nan" for a NaN with its sign bit set (as 0.0 / 0.0 gives here), or other texts on other
// platforms. NULL for a finite value.
DAZEZIR_INLINE const char* pointsNonFiniteText(double value) {
    static const char* const texts[] = {NULL, "nan", "inf", "-inf"};
    return texts[pointsNonFiniteKind(value)];
}

} // namespace

DAZEZIR_INLINE std::string __dazezir_scoreText(double points) {
    const char* const nonFinite = pointsNonFiniteText(points);
    if (nonFinite != NULL)
        return nonFinite;
    return removeDoubleTrailingZeroes(format("%.10f", points));
}

DAZEZIR_INLINE std::string scoreRefusal(double points) {
    static const char* const names[] = {NULL, "NaN", "infinity", "-infinity"};
    const int kind = pointsNonFiniteKind(points);
    return kind == 0 ? std::string() : std::string("Expected points, but ") + names[kind] + " found";
}

DAZEZIR_INLINE void __dazezir_quitp(double points, const char* message) {
    __dazezir_points = points;
    const std::string score = __dazezir_scoreText(points);
    quit(_points, message == NULL || *message == 0 ? score : score + " " + message);
}

DAZEZIR_INLINE void __dazezir_quitp(int points, const char* message) {
    __dazezir_points = double(points);
    const std::string score = format("%d", points);
    quit(_points, message == NULL || *message == 0 ? score : score + " " + message);
}

DAZEZIR_INLINE void quitp(float points, const std::string& message) {
    __dazezir_quitp(double(points), message.c_str());
}
DAZEZIR_INLINE void quitp(double points, const std::string& message) {
    __dazezir_quitp(points, message.c_str());
}
DAZEZIR_INLINE void quitp(long double points, const std::string& message) {
    __dazezir_quitp(double(points), message.c_str());
}
DAZEZIR_INLINE void quitp(int points, const std::string& message) {
    __dazezir_quitp(points, message.c_str());
}

DAZEZIR_INLINE void __dazezir_expectedButFound(TResult result, std::string expected, std::string found,
                                               const char* prepend) {
    const std::string context = __dazezir_part(prepend);
    expected = __dazezir_part(expected);
    found = __dazezir_part(found);
    if (context.empty())
        quit(result, format("expected '%s', but found '%s'", expected.c_str(), found.c_str()));
    quit(result,
         format("%s: expected '%s', but found '%s'", context.c_str(), expected.c_str(), found.c_str()));
}

DAZEZIR_INLINE void __dazezir_expectedButFound(TResult result, double expected, double found,
                                               const char* prepend) {
    __dazezir_expectedButFound(result, expectedButFoundText(expected), expectedButFoundText(found), prepend);
}

namespace {

// A finite real in exponent form with the mantissa's trailing zeros dropped and the exponent written by
// the framework, not the C library (which writes two or three exponent digits depending on the platform).
DAZEZIR_INLINE std::string pointsExponentText(double value) {
    std::string mantissa = format("%.12e", value);
    const size_t e = mantissa.find('e');
    const int exponent = std::atoi(mantissa.c_str() + e + 1);
    mantissa.erase(e);
    while (mantissa[mantissa.length() - 1] == '0')
        mantissa.erase(mantissa.length() - 1);
    if (mantissa[mantissa.length() - 1] == '.')
        mantissa.erase(mantissa.length() - 1);
    return mantissa + (exponent < 0 ? "e-" : "e+") + vtos(exponent < 0 ? -exponent : exponent);
}

} // namespace

DAZEZIR_INLINE std::string expectedButFoundText(double value) {
    const char* const nonFinite = pointsNonFiniteText(value);
    if (nonFinite != NULL)
        return nonFinite;
    const std::string fixed = removeDoubleTrailingZeroes(format("%.12f", value));
    // A nonzero value shown as "0.0" would hide the difference being reported, and a text longer than a
    // quote keeps would lose the magnitude.
    const bool shownAsZero = value != 0 && (fixed == "0.0" || fixed == "-0.0");
    if (shownAsZero || fixed.length() > 64)
        return pointsExponentText(value);
    return fixed;
}

DAZEZIR_INLINE std::string expectedButFoundText(float value) {
    return expectedButFoundText(double(value));
}
DAZEZIR_INLINE std::string expectedButFoundText(long double value) {
    return expectedButFoundText(double(value));
}
DAZEZIR_INLINE std::string expectedButFoundText(bool value) {
    return value ? "true" : "false";
}
DAZEZIR_INLINE std::string expectedButFoundText(char value) {
    return std::string(1, value);
}
DAZEZIR_INLINE std::string expectedButFoundText(signed char value) {
    return vtos(int(value));
}
DAZEZIR_INLINE std::string expectedButFoundText(unsigned char value) {
    return vtos(int(value));
}
DAZEZIR_INLINE std::string expectedButFoundText(short value) {
    return vtos(int(value));
}
DAZEZIR_INLINE std::string expectedButFoundText(unsigned short value) {
    return vtos(int(value));
}
DAZEZIR_INLINE std::string expectedButFoundText(int value) {
    return vtos(value);
}
DAZEZIR_INLINE std::string expectedButFoundText(unsigned int value) {
    return vtos(value);
}
DAZEZIR_INLINE std::string expectedButFoundText(long value) {
    return vtos(value);
}
DAZEZIR_INLINE std::string expectedButFoundText(unsigned long value) {
    return vtos(value);
}
DAZEZIR_INLINE std::string expectedButFoundText(long long value) {
    return vtos(value);
}
DAZEZIR_INLINE std::string expectedButFoundText(unsigned long long value) {
    return vtos(value);
}
DAZEZIR_INLINE std::string expectedButFoundText(const std::string& value) {
    return value;
}
DAZEZIR_INLINE std::string expectedButFoundText(const char* value) {
    return value == NULL ? std::string() : std::string(value);
}

} // namespace dazezir
