// A checker for the problem "print the largest right value of the records and how many records hold it" on
// the generator's tests. A correct maximum with a wrong count earns half the points.
// Run: checker input-file output-file answer-file [report-file [-appes]]
// The same source built with -DDAZEZIR_JUDGE_PACKAGE or -DDAZEZIR_JUDGE_CMS runs under those judges instead:
// checker input-file answer-file feedback-dir < output-file, or checker input-file answer-file output-file.
#include "dazezir.h"

int main(int argc, char* argv[]) {
    setName("largest value and its count");
    registerDazezirCmd(argc, argv);

    const int n = inf.readInt();
    const int expectedMax = ans.readInt();
    const int expectedCount = ans.readInt();

    const int foundMax = ouf.readInt(1, 1000000000, "max");
    const int foundCount = ouf.readInt(0, n, "count");

    if (foundMax != expectedMax)
        quitf(_wa, "expected the largest value %d, found %d", expectedMax, foundMax);
    if (foundCount != expectedCount)
        quitp(0.5, format("the largest value is right, but the count is %d instead of %d", foundCount,
                          expectedCount));
    quitf(_ok, "the largest value %d is held by %d records", foundMax, foundCount);
}
