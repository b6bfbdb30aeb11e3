// Comparison of reals for checkers: the error of a found value against an expected one, and the tolerance
// test built on it.
#ifndef DAZEZIR_RUN_REAL_COMPARISON_H
#define DAZEZIR_RUN_REAL_COMPARISON_H

namespace dazezir {

// What realsClose allows on top of maxError, so that values whose decimal texts are within maxError are
// never refused because the binary doubles read from them, or the arithmetic, rounded the other way.
const double REALS_CLOSE_ALLOWANCE = 1e-15;

// The error of found against expected, absolute for |expected| <= 1 and relative above:
// |found - expected| / max(1, |expected|). Equal values (equal infinities, 0 and -0 too) have error 0; a NaN
// on either side gives NaN; otherwise an infinity on either side gives +infinity. Computed in plain double
// arithmetic, each step rounded to double, so the result is the same on every platform, and without
// overflow for finite values.
double realError(double expected, double found);

// Whether found is within maxError of expected, absolutely or relatively: expected == found, or
// realError(expected, found) <= maxError + REALS_CLOSE_ALLOWANCE. NaN is close to nothing, not even NaN.
bool realsClose(double expected, double found, double maxError);

} // namespace dazezir

#endif
