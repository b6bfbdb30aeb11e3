// An interactor for end-to-end tests of the interactor role: echoes the input file's first integer to the
// test-output file, then reads one integer from the contestant and accepts when it matches.
#include <string>

#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerInteraction(argc, argv);
    const int value = inf.readInt();
    tout << value << std::endl;
    if (ans.streamName == "unopened answer stream")
        tout << "no answer" << std::endl;
    const int found = ouf.readInt();
    quitif(found != value, _wa, "expected %d, found %d", value, found);
    quitf(_ok, "%d", found);
}
