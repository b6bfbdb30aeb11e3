// A program for end-to-end tests of running out of memory and of the line length limit:
//   memory_program pattern <text>               a generator drawing one string from the pattern
//   memory_program line <input> <test-output>   an interactor reading one line from the contestant
//   memory_program ints <input> <test-output>   an interactor reading a count, then that many integers
#include <cstdio>
#include <string>
#include <vector>

#include "dazezir.h"

int main(int argc, char* argv[]) {
    const std::string action = argc > 1 ? argv[1] : "";
    if (action == "pattern") {
        registerGen(argc - 1, argv + 1, 1);
        const pattern p(argv[2]);
        std::printf("%d\n", int(p.next(rnd).size()));
        return 0;
    }
    registerInteraction(argc - 1, argv + 1);
    if (action == "line")
        quitf(_ok, "a line of %d characters", int(ouf.readLine().size()));
    const std::vector<int> values = ouf.readInts(ouf.readInt());
    quitf(_ok, "%d integers", int(values.size()));
}
