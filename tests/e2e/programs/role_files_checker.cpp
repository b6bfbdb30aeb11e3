// A checker registered with its files named in code: the arguments are the names it passes on.
#include "dazezir.h"

int main(int argc, char* argv[]) {
    if (argc == 4)
        registerDazezir(3, argv[1], argv[2], argv[3]);
    else if (argc == 3)
        registerDazezir(2, argv[1], argv[2]);
    else
        registerDazezir(5, argv[1], argv[2], argv[3], argv[4], argv[5]);
    const int expected = ans.readInt();
    const int found = ouf.readInt();
    quitif(expected != found, _wa, "expected %d, found %d", expected, found);
    quitf(_ok, "%d", found);
}
