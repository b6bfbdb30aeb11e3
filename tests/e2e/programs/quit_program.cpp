// A small program that ends through the quit sequence as its arguments say, for end-to-end tests of the
// verdict output: quit_program <scenario> [arguments...].
#include <cstdio>
#include <cstring>
#include <string>

#include "dazezir.h"

int main(int argc, char* argv[]) {
    const std::string scenario = argc > 1 ? argv[1] : "";
    if (scenario == "quitf-wa")
        quitf(_wa, "expected %d, found %d", 5, 4);
    if (scenario == "fail")
        __dazezir_fail("something broke");
    std::fprintf(stderr, "unknown scenario\n");
    return 99;
}
