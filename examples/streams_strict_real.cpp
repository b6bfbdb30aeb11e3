// A validator for "shopping": a line "n budget", then a line of n prices, each with exactly two digits
// after the point, from 0.01 to 1000.00. Run: streams_strict_real < test.txt
#include "dazezir.h"

int main() {
    registerValidation();

    const int n = inf.readInt(1, 100000, "n");
    inf.readSpace();
    inf.readLong(1, 1000000000000000000LL, "budget");
    inf.readEoln();
    inf.readStrictReals(n, 0.01, 1000, 2, 2, "price");
    inf.readEoln();
    inf.readEof();
}
