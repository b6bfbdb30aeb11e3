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

// The text of a points value as verdicts show it: up to ten decimals, trailing zeroes removed ("2.5").
std::string __dazezir_scoreText(double points);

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

// Ends with the verdict and "expected '...', but found '...'", after an optional formatted context:
// expectedButFound(_wa, ja, pa, "line %d", 7). Value types: double, float, long double, std::string, const
// char*.
template <typename T>
[[noreturn]] void expectedButFound(TResult result, T expected, T found, const char* prependFormat = "", ...);
template <>
[[noreturn]] void expectedButFound<double>(TResult result, double expected, double found,
                                           const char* prependFormat, ...);
template <>
[[noreturn]] void expectedButFound<float>(TResult result, float expected, float found,
                                          const char* prependFormat, ...);
template <>
[[noreturn]] void expectedButFound<long double>(TResult result, long double expected, long double found,
                                                const char* prependFormat, ...);
template <>
[[noreturn]] void expectedButFound<std::string>(TResult result, std::string expected, std::string found,
                                                const char* prependFormat, ...);
template <>
[[noreturn]] void expectedButFound<const char*>(TResult result, const char* expected, const char* found,
                                                const char* prependFormat, ...);

} // namespace dazezir

#endif
