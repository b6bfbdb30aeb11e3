// Points, partial verdicts and expected-but-found verdicts.
#include "run/points.h"

namespace dazezir {

DAZEZIR_INLINE std::string __dazezir_scoreText(double points) {
    return removeDoubleTrailingZeroes(format("%.10f", points));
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
    __dazezir_expectedButFound(result, removeDoubleTrailingZeroes(format("%.12f", expected)),
                               removeDoubleTrailingZeroes(format("%.12f", found)), prepend);
}

template <>
DAZEZIR_INLINE void expectedButFound<double>(TResult result, double expected, double found,
                                             const char* prependFormat, ...) {
    DAZEZIR_FORMAT_VARIADIC(prepend, prependFormat);
    __dazezir_expectedButFound(result, expected, found, prepend.c_str());
}

template <>
DAZEZIR_INLINE void expectedButFound<float>(TResult result, float expected, float found,
                                            const char* prependFormat, ...) {
    DAZEZIR_FORMAT_VARIADIC(prepend, prependFormat);
    __dazezir_expectedButFound(result, double(expected), double(found), prepend.c_str());
}

template <>
DAZEZIR_INLINE void expectedButFound<long double>(TResult result, long double expected, long double found,
                                                  const char* prependFormat, ...) {
    DAZEZIR_FORMAT_VARIADIC(prepend, prependFormat);
    __dazezir_expectedButFound(result, double(expected), double(found), prepend.c_str());
}

template <>
DAZEZIR_INLINE void expectedButFound<std::string>(TResult result, std::string expected, std::string found,
                                                  const char* prependFormat, ...) {
    DAZEZIR_FORMAT_VARIADIC(prepend, prependFormat);
    __dazezir_expectedButFound(result, expected, found, prepend.c_str());
}

template <>
DAZEZIR_INLINE void expectedButFound<const char*>(TResult result, const char* expected, const char* found,
                                                  const char* prependFormat, ...) {
    DAZEZIR_FORMAT_VARIADIC(prepend, prependFormat);
    __dazezir_expectedButFound(result, std::string(expected), std::string(found), prepend.c_str());
}

} // namespace dazezir
