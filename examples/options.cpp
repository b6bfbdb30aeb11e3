// Typed options with defaults, and the check that every given option was read.
// Run as: options -n 2e5 -mode fast
#include "dazezir.h"

#include <string>

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    const int n = opt<int>("n");                                            // required: fails when absent
    const long long limit = opt<long long>("limit", 1000000000000000000LL); // a default when absent
    const double ratio = opt<double>("ratio", 0.5);
    const std::string mode = opt<std::string>("mode", "slow");
    const bool verbose = opt<bool>("verbose"); // false when absent
    ensureAllOptionsRead();                    // a misspelled -nn=5 fails here
    println(n, limit, ratio, mode, verbose);
}
