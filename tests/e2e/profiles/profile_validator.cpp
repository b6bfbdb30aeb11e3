// A validator for end-to-end tests of the judge profiles, built once per profile: a line "n", then n
// integers in [1, 10] on one line. The largest n is the option max_n (5 when absent); the argument "bug"
// makes it fail as a broken validator does, "no-eof" makes it stop before the end of its input.
#include <string>

#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerValidation(argc, argv);
    for (int i = 1; i < argc; i++)
        if (std::string(argv[i]) == "bug")
            inf.readInts(-1);
    const int maxN = has_opt("max_n") ? optValueToIntegral<int>(opt("max_n"), true) : 5;
    const int n = inf.readInt(1, maxN, "n");
    inf.readEoln();
    inf.readInts(n, 1, 10, "a");
    inf.readEoln();
    for (int i = 1; i < argc; i++)
        if (std::string(argv[i]) == "no-eof")
            return 0;
    inf.readEof();
}
