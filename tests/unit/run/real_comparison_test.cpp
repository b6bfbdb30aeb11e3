// Unit tests of the comparison of reals: the error's formula and the tolerance test at its bounds, with
// NaN, infinities, signed zeros and values near the largest double.
#include <gtest/gtest.h>

#include "dazezir.h"

#include <cmath>
#include <limits>

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kMax = std::numeric_limits<double>::max();
const double kMin = std::numeric_limits<double>::denorm_min();

TEST(RealComparison, ErrorIsAbsoluteUpToOneAndRelativeAbove) {
    const struct {
        double expected, found, error;
    } cases[] = {
        {1, 1, 0},
        {0.0, -0.0, 0},
        {0.5, 0.75, 0.25}, // |expected| <= 1: absolute
        {-1, 1, 2},        // the bound itself is absolute
        {4, 5, 0.25},      // above: relative to |expected|
        {-8, -6, 0.25},    // the sign of expected does not matter
        {0, 1e300, 1e300}, // absolute, finite
        {kMax, -kMax, 2},  // the difference overflows a double, the error does not
        {-kMax, kMax, 2},  //
        {kMax, kMax, 0},   //
        {1e300, 1e300 * 2, 1},
        {2, kMin, 0.5 * (2 - kMin)}, // a subnormal found value
        {kInf, kInf, 0},             // equal infinities
        {kInf, kMax, kInf},          // an infinity against anything else
        {1, -kInf, kInf},            //
        {-kInf, kInf, kInf},         //
    };
    for (const auto& c : cases)
        EXPECT_EQ(realError(c.expected, c.found), c.error) << c.expected << " " << c.found;
    EXPECT_TRUE(std::isnan(realError(kNaN, 1)));
    EXPECT_TRUE(std::isnan(realError(1, kNaN)));
    EXPECT_TRUE(std::isnan(realError(kNaN, kNaN)));
    EXPECT_TRUE(std::isnan(realError(kInf, kNaN)));
}

TEST(RealComparison, CloseWithinAbsoluteOrRelativeErrorAndTheRoundingAllowance) {
    const struct {
        double expected, found, maxError;
        bool close;
    } cases[] = {
        {0.3, 0.3000001, 1e-7, true},           // exactly at the bound in decimal; the doubles differ by more
        {0.3, 0.30000011, 1e-7, false},         //
        {0.3, 0.3 + 1e-7 + 2e-15, 1e-7, false}, // beyond the allowance
        {1000, 1000.001, 1e-6, true},           // relative: 1e-6 of 1000
        {1000, 1000.0011, 1e-6, false},         //
        {1000, 999.999, 1e-6, true},            //
        {0, 1e-6, 1e-6, true},                  // absolute near zero
        {0, -1.1e-6, 1e-6, false},              //
        {1e300, 1.000001e300, 1e-6, true},      // huge values: relative
        {1e300, 1.0000011e300, 1e-6, false},    //
        {kMax, -kMax, 1e-6, false},             // no overflow into a false acceptance
        {kMax, -kMax, 2, true},                 //
        {0.0, -0.0, 0, true},                   // signed zeros are equal
        {5, 5, 0, true},                        // zero tolerance: equal values only (and the allowance)
        {5, 5 * (1 + 1e-14), 0, false},         //
        {kInf, kInf, 0, true},                  // equal infinities
        {-kInf, -kInf, 1e-6, true},             //
        {kInf, -kInf, 1e300, false},            //
        {kInf, kMax, 1e300, false},             // an infinity is close to itself only
        {kMax, kInf, 1e300, false},             //
        {kNaN, kNaN, 1e300, false},             // NaN is close to nothing
        {kNaN, 1, kInf, false},                 //
        {1, kNaN, kInf, false},                 //
        {1, 2, kNaN, false},                    // a NaN tolerance accepts equal values only
        {1, 1, kNaN, true},                     //
        {1, 2, -1, false},                      // so does a negative one
        {1, 1, -1, true},                       //
        {1, 1e308, kInf, true},                 // an infinite tolerance accepts every finite value
    };
    for (const auto& c : cases)
        EXPECT_EQ(realsClose(c.expected, c.found, c.maxError), c.close)
            << c.expected << " " << c.found << " " << c.maxError;
}

} // namespace
