// Comparison of reals for checkers.
#include "run/real_comparison.h"

#include <limits>

#include "streams/numbers.h"

namespace dazezir {

namespace {

// Rounds to double through memory: on processors whose registers hold reals with more precision (x87) the
// compiler could otherwise keep an intermediate unrounded, and a decision near the bound could differ from
// another platform's.
DAZEZIR_INLINE double realComparisonRound(double value) {
    volatile double stored = value;
    return stored;
}

DAZEZIR_INLINE double realComparisonAbs(double value) {
    return value < 0 ? -value : value;
}

DAZEZIR_INLINE bool realComparisonIsInfinite(double value) {
    return value > 1.7976931348623157e308 || value < -1.7976931348623157e308;
}

} // namespace

DAZEZIR_INLINE double realError(double expected, double found) {
    if (expected == found)
        return 0;
    if (__dazezir_isNaN(expected) || __dazezir_isNaN(found))
        return std::numeric_limits<double>::quiet_NaN();
    if (realComparisonIsInfinite(expected) || realComparisonIsInfinite(found))
        return std::numeric_limits<double>::infinity();
    const double scale = realComparisonAbs(expected);
    if (scale <= 1)
        return realComparisonAbs(realComparisonRound(found - expected));
    // Halving is exact here, and it keeps the difference of two finite values finite; the quotient is the
    // same as |found - expected| / |expected| whenever that one does not overflow.
    const double halfDifference =
        realComparisonRound(realComparisonRound(found * 0.5) - realComparisonRound(expected * 0.5));
    return realComparisonRound(realComparisonAbs(halfDifference) / realComparisonRound(scale * 0.5));
}

DAZEZIR_INLINE bool realsClose(double expected, double found, double maxError) {
    if (expected == found)
        return true;
    return realError(expected, found) <= realComparisonRound(maxError + REALS_CLOSE_ALLOWANCE);
}

} // namespace dazezir
