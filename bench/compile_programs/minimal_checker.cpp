// The smallest useful checker: two numbers compared.
#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    const int expected = ans.readInt();
    const int found = ouf.readInt();
    quitf(found == expected ? _ok : _wa, "expected %d, found %d", expected, found);
}
