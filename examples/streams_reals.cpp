// A checker for "print the area of the polygon" with an absolute or relative error of at most 1e-6.
// Run: streams_reals input-file output-file answer-file
#include <algorithm>
#include <cmath>

#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);

    const double expected = ans.readReal();
    const double found = ouf.readReal(0, 1e18, "area");

    const double error = std::fabs(found - expected) / std::max(1.0, std::fabs(expected));
    if (error > 1e-6)
        quitf(_wa, "expected %.9f, found %.9f (error %.3g)", expected, found, error);
    quitf(_ok, "the area is %.9f", found);
}
