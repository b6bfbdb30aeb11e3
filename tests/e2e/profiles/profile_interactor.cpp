// An interactor for end-to-end tests of the judge profiles, built once per profile: sends the input's
// integer n to the contestant, notes it in the test-output file, and accepts the answer 2n (taken from the
// answer file when there is one).
#include <cstdio>

#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerInteraction(argc, argv);
    const int n = inf.readInt();
    const int expected = ans.opened ? ans.readInt() : 2 * n;
    std::printf("%d\n", n);
    std::fflush(stdout);
    tout << "asked " << n << std::endl;
    const int found = ouf.readInt();
    quitif(found != expected, _wa, "expected %d, found %d", expected, found);
    quitf(_ok, "doubled %d", n);
}
