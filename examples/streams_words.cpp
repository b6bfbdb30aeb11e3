// A checker for "print the n words of the input in alphabetical order": the input holds n and the words,
// the answer the sorted words. Run: streams_words input-file output-file answer-file
#include <string>
#include <vector>

#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);

    const int n = inf.readInt();
    const std::vector<std::string> expected = ans.readWords(n);
    const std::vector<std::string> found = ouf.readWords(n, "[a-z]{1,20}", "word");

    for (int i = 0; i < n; i++)
        if (found[i] != expected[i])
            quitf(_wa, "word %d: expected %s, found %s", i + 1, expected[i].c_str(), found[i].c_str());
    quitf(_ok, "%d words in order", n);
}
