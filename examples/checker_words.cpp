// A checker for "print the name of the winner": any letter case is accepted, and a long wrong name is
// shortened in the message as the framework shortens every quoted text.
// Run: checker_words input-file output-file answer-file
#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    const std::string expected = ans.readToken();
    const std::string found = ouf.readToken();
    if (lowerCase(found) != lowerCase(expected))
        quitf(_wa, "the winner is %s, not %s", upperCase(expected).c_str(), compress(found).c_str());
    quitf(_ok, "%s", upperCase(found).c_str());
}
