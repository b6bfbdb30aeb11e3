// A checker for "print n reals": each must be within 1e-6 of the jury's, absolutely or relatively; the
// message names the first wrong one by its position.
// Run: checker_reals input-file output-file answer-file
#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    const int n = inf.readInt();
    double worst = 0;
    for (int i = 1; i <= n; i++) {
        const double expected = ans.readDouble();
        const double found = ouf.readDouble();
        if (!realsClose(expected, found, 1e-6))
            expectedButFound(_wa, expected, found, "%s value, error %s", englishEnding(i).c_str(),
                             vtos(realError(expected, found)).c_str());
        worst = std::max(worst, realError(expected, found));
    }
    quitf(_ok, "%d values, largest error %s", n, vtos(worst).c_str());
}
