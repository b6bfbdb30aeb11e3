// A checker for end-to-end tests of the checker role: the first token of the input file says what it does.
//   compare   reads one integer from the answer and one from the output and compares them
//   return    returns from main without a verdict
//   disable   switches the finalize guard off, then returns
//   points    gives the output's integer as points
//   start     sends standard output to the file "5" and accepts
#include <cstdio>
#include <string>

#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    const std::string action = inf.readToken();
    if (action == "return")
        return 0;
    if (action == "disable") {
        disableFinalizeGuard();
        return 0;
    }
    if (action == "points")
        quitp(ouf.readInt(), "read");
    if (action == "start") {
        startTest(5);
        std::printf("to the file\n");
        quitf(_ok, "started");
    }
    const int expected = ans.readInt();
    const int found = ouf.readInt();
    if (expected != found)
        quitf(_wa, "expected %d, found %d", expected, found);
    quitf(_ok, "%d", found);
}
