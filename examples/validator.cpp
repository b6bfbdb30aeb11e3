// A strict validator for the generator's tests: a first line "n k", then n lines "x v" where every x is the
// same. Run: validator [--testOverviewLogFileName log.txt] < test.txt
#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerValidation(argc, argv);
    addFeature("single-record");
    addFeature("value-one");

    const int n = inf.readInt(0, 10000000, "n");
    inf.readSpace();
    inf.readInt(0, 1000000000, "k");
    inf.readEoln();

    if (n == 1)
        feature("single-record");
    int shared = 0;
    for (int i = 0; i < n; i++) {
        const int x = inf.readInt(1, 1000000000, "x");
        inf.readSpace();
        const int value = inf.readInt(1, 1000000000, "value");
        inf.readEoln();
        if (i == 0)
            shared = x;
        inf.ensuref(x == shared, "record %d has the left value %d, the first record %d", i + 1, x, shared);
        if (value == 1)
            feature("value-one");
    }
    inf.readEof();
}
