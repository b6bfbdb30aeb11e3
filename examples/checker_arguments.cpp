// A checker with an argument of its own: how many of the n values to compare, given after "--" (all of
// them when none is given); the output holds all n either way.
// Run: checker_arguments input-file output-file answer-file [report-file [-appes]] [-- count]
#include "dazezir.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments = checkerArguments(argc, argv);
    registerDazezirCmd(argc, argv);
    const int n = inf.readInt();
    const int count = arguments.empty() ? n : optValueToIntegral<int>(arguments[0], true);
    for (int i = 1; i <= n; i++) {
        const int expected = ans.readInt();
        const int found = ouf.readInt();
        if (i <= count && found != expected)
            expectedButFound(_wa, expected, found, "%s value", englishEnding(i).c_str());
    }
    quitf(_ok, "%d of %d values compared", count, n);
}
