// Points, partial verdicts and expected-but-found verdicts: convenience verdicts on top of the quit sequence.
#ifndef DAZEZIR_RUN_POINTS_H
#define DAZEZIR_RUN_POINTS_H

#include <string>

#include "run/verdicts.h"

namespace dazezir {

// The score of the last points verdict; infinite until one is given.
extern double __dazezir_points;

// The partial verdict with grade n: quitf(_pc(13), "result=%d", 13) exits with code 13.
inline TResult _pc(int n) {
    return TResult(_partially + n);
}

// The text of a points value as verdicts show it: up to ten decimals, trailing zeroes removed ("2.50"); a
// value that is not finite as inf, -inf or nan, whatever the C library would print.
std::string __dazezir_scoreText(double points);

// Where a score must be reported apart from the message, the failure message that refuses one that is not a
// finite number ("Expected points, but NaN found", or infinity, -infinity); empty for a finite score.
std::string scoreRefusal(double points);

[[noreturn]] void __dazezir_quitp(double points, const char* message);
[[noreturn]] void __dazezir_quitp(int points, const char* message);

// Ends with _points and the score in front of the message: quitp(2.5, "good") reports "2.50 good".
[[noreturn]] void quitp(float points, const std::string& message = "");
[[noreturn]] void quitp(double points, const std::string& message = "");
[[noreturn]] void quitp(long double points, const std::string& message = "");
[[noreturn]] void quitp(int points, const std::string& message = "");

[[noreturn]] void __dazezir_expectedButFound(TResult result, std::string expected, std::string found,
                                             const char* prepend);
[[noreturn]] void __dazezir_expectedButFound(TResult result, double expected, double found,
                                             const char* prepend);

// The text an expected-but-found verdict quotes for a value. Integers in decimal; a char as the character
// itself (signed and unsigned char are numbers); bool as true or false; reals (long double narrowed to
// double) with "%.12f" and removeDoubleTrailingZeroes, except that infinities and NaN are written inf, -inf
// and nan, and a value that text would show as zero, or too long to quote whole, in exponent form
// (1.5e-20, 1e+300); texts unchanged, a null pointer as the empty text.
std::string expectedButFoundText(bool value);
std::string expectedButFoundText(char value);
std::string expectedButFoundText(signed char value);
std::string expectedButFoundText(unsigned char value);
std::string expectedButFoundText(short value);
std::string expectedButFoundText(unsigned short value);
std::string expectedButFoundText(int value);
std::string expectedButFoundText(unsigned int value);
std::string expectedButFoundText(long value);
std::string expectedButFoundText(unsigned long value);
std::string expectedButFoundText(long long value);
std::string expectedButFoundText(unsigned long long value);
std::string expectedButFoundText(float value);
std::string expectedButFoundText(double value);
std::string expectedButFoundText(long double value);
std::string expectedButFoundText(const std::string& value);
std::string expectedButFoundText(const char* value);

// Ends with the verdict and "expected '...', but found '...'", after an optional formatted context:
// expectedButFound(_wa, 10, 20), expectedButFound(_wa, ja, pa, "line %d", 7). Both values have one type,
// any that expectedButFoundText writes; long texts are shortened.
template <typename T>
[[noreturn]] void expectedButFound(TResult result, T expected, T found, const char* prependFormat = "", ...) {
    DAZEZIR_FORMAT_VARIADIC(prepend, prependFormat);
    __dazezir_expectedButFound(result, expectedButFoundText(expected), expectedButFoundText(found),
                               prepend.c_str());
}

} // namespace dazezir

#endif
