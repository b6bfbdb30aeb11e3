// A program of two files on the single file: this one sees the framework's declarations only.
#define DAZEZIR_DECLARATIONS_ONLY
#include "dazezir.h"

int sumOfLine(); // in two_files_framework.cpp

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    println(format("%d", sumOfLine()).c_str(), vtos(rnd.next(1, 100)).c_str());
    return 0;
}
