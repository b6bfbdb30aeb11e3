// The smallest useful generator: a count and that many numbers.
#include <cstdio>

#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    const int n = rnd.next(1, 10);
    std::printf("%d\n", n);
    for (int i = 0; i < n; i++)
        std::printf("%d%c", rnd.next(1, 1000000000), i + 1 < n ? ' ' : '\n');
}
