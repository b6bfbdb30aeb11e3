// A checker for "print the sum of the n numbers of the input": the jury's answer is checked with ensure,
// the output's value with expectedButFound, which takes any integer type.
// Run: checker_sum input-file output-file answer-file
#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    const int n = inf.readInt();
    long long sum = 0;
    for (int i = 0; i < n; i++)
        sum += inf.readInt();

    const long long expected = ans.readLong();
    ensure(expected == sum,
           "the jury's answer is not the sum"); // a failure of the jury, not of the contestant
    const long long found = ouf.readLong();
    if (found != expected)
        expectedButFound(_wa, expected, found, "sum of %d numbers", n);
    quitf(_ok, "the sum is %lld", found);
}
