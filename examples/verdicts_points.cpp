// A scoring checker for "pack the items into as few boxes of capacity c as you can": the input holds n, c
// and the sizes, the answer the jury's box count, the output a box count k and the box of every item. A
// valid packing scores jury / k; a packing better than the jury's is the jury's fault.
// Run: verdicts_points input-file output-file answer-file [report-file [-appes]]
#include <vector>

#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);

    const int n = inf.readInt();
    const long long capacity = inf.readLong();
    const std::vector<long long> sizes = inf.readLongs(n);
    const int jury = ans.readInt();

    const int k = ouf.readInt(1, n, "k");
    std::vector<long long> load(k + 1, 0);
    for (int i = 0; i < n; i++) {
        const int box = ouf.readInt(1, k, "box");
        load[box] += sizes[i];
        ouf.ensuref(load[box] <= capacity, "box %d is over capacity after item %d", box, i + 1);
    }

    quitif(k < jury, _fail, "the contestant used %d boxes, fewer than the jury's %d", k, jury);
    if (k == jury)
        quitf(_ok, "%d boxes, as the jury", k);
    quitp(double(jury) / k, format("%d boxes, the jury has %d", k, jury));
}
