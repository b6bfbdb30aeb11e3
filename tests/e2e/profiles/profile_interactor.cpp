// An interactor for end-to-end tests of the judge profiles, built once per profile: sends the input's
// integer n to the contestant, notes it in the test-output file, and reads one answer: 2n (taken from the
// answer file when there is one) is accepted, 500 earns a quarter of the points, 1000 + g the partial
// verdict with grade g, anything else is a wrong answer.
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
    if (found == 500)
        quitp(0.25, "a quarter");
    if (found > 1000)
        quitf(_pc(found - 1000), "graded");
    quitif(found != expected, _wa, "expected %d, found %d", expected, found);
    quitf(_ok, "doubled %d", n);
}
