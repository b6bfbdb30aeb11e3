// The one file of a program of several files that holds the framework's definitions and global objects.
#define DAZEZIR_IMPLEMENTATION
#include "dazezir.h"

int sumOfLine() {
    return opt<bool>("double") ? 2 * (int)__dazezir_argv.size() : (int)__dazezir_argv.size();
}
