// A validator whose limits come from its command line, as a problem package passes them: "max_n=1000" (the
// package's style) or "--max_n 1000" sets the largest n, and likewise max_v the largest value. The input is a
// line n, then n integers in [1, max_v] on one line.
// Run: validator_args [max_n=N] [max_v=V] < input-file
#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerValidation(argc, argv);
    const int maxN = has_opt("max_n") ? optValueToIntegral<int>(opt("max_n"), true) : 100000;
    const int maxV = has_opt("max_v") ? optValueToIntegral<int>(opt("max_v"), true) : 1000000000;

    const int n = inf.readInt(1, maxN, "n");
    inf.readEoln();
    inf.readInts(n, 1, maxV, "a");
    inf.readEoln();
    inf.readEof();
}
