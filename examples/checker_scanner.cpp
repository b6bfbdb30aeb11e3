// A checker for "print the list, its items separated by commas or white space": the items must be the
// answer's, in order; commas count as white space for both files.
// Run: checker_scanner input-file output-file answer-file
#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    TokenScanner answer(ans, " \t\n\r,"), output(ouf, " \t\n\r,");
    const char *expected, *found;
    size_t expectedSize, foundSize;
    int n = 0;
    while (answer.next(expected, expectedSize)) {
        n++;
        if (!output.next(found, foundSize))
            quitf(_wa, "the output has only %d items", n - 1);
        const std::string expectedItem(expected, expectedSize), foundItem(found, foundSize);
        if (foundItem != expectedItem)
            expectedButFound(_wa, expectedItem, foundItem, "%s item", englishEnding(n).c_str());
    }
    if (output.next(found, foundSize))
        quitf(_wa, "the output has more than %d items", n);
    quitf(_ok, "%d items", n);
}
