// A validator for end-to-end tests of the validator role: a line "n", then n integers in [1, 10] on one line
// separated by single spaces. With the argument "--no-eof" it stops before reading the end of its input.
#include <cstring>

#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerValidation(argc, argv);
    addFeature("ten");
    addFeature("unused");
    const int n = inf.readInt(1, 5, "n");
    inf.readEoln();
    const std::vector<int> values = inf.readInts(n, 1, 10, "a");
    inf.readEoln();
    for (size_t i = 0; i < values.size(); i++)
        if (values[i] == 10)
            feature("ten");
    for (int i = 1; i < argc; i++)
        if (std::strcmp(argv[i], "--no-eof") == 0)
            return 0;
    inf.readEof();
    std::printf("testset=%s group=%s\n", validator.testset.c_str(), validator.group.c_str());
}
