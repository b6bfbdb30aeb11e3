// A checker that names itself before registering, for the help screen.
#include "dazezir.h"

int main(int argc, char* argv[]) {
    setName("my %s", "checker");
    registerDazezirCmd(argc, argv);
    quitf(_ok, "registered");
}
