// A validator for "range sums": a line "n q", a line of n values, then q lines "l r" with l <= r. The group
// "small" allows n and q up to 1000, every other group up to 200000.
// Run: validator_bounds [--group small] [--testOverviewLogFileName log.txt] < test.txt
#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerValidation(argc, argv);
    addFeature("whole-array-query");

    const int limit = validator.group == "small" ? 1000 : 200000;
    const int n = inf.readInt(1, limit, "n");
    inf.readSpace();
    const int q = inf.readInt(1, limit, "q");
    inf.readEoln();
    inf.readInts(n, -1000000000, 1000000000, "a");
    inf.readEoln();
    for (int i = 1; i <= q; i++) {
        const int l = inf.readInt(1, n, "l");
        inf.readSpace();
        const int r = inf.readInt(1, n, "r");
        inf.readEoln();
        inf.ensuref(l <= r, "query %d: l = %d is greater than r = %d", i, l, r);
        if (l == 1 && r == n)
            feature("whole-array-query");
    }
    inf.readEof();
}
