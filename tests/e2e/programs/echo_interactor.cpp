// An interactor for end-to-end tests of contestants that go away: tells the contestant the input file's
// first integer, then echoes five integers back to it, logging each to the test-output file (buffered, not
// flushed) before answering.
#include <cstdio>

#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerInteraction(argc, argv);
    std::printf("%d\n", inf.readInt());
    std::fflush(stdout);
    for (int i = 0; i < 5; i++) {
        const int value = ouf.readInt();
        tout << value << "\n";
        std::printf("%d\n", value);
        std::fflush(stdout);
    }
    quitf(_ok, "echoed five integers");
}
