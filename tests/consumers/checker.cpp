// A consumer's checker: the sum of the input's two numbers.
#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    const int sum = inf.readInt() + inf.readInt();
    const int found = ouf.readInt();
    quitif(found != sum, _wa, "expected %d, found %d", sum, found);
    quitf(_ok, "the sum is %d", sum);
}
