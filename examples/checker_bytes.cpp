// A checker for "copy the input exactly": the output must be the input byte for byte, line ends and white
// space included, so both are read as raw characters.
// Run: checker_bytes input-file output-file answer-file
#include "dazezir.h"

#include <algorithm>

// Every character left in the stream.
std::string rest(InStream& stream) {
    std::string text;
    char block[4096];
    for (size_t count; (count = stream.readChars(block, sizeof(block))) > 0;)
        text.append(block, count);
    return text;
}

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    const std::string expected = rest(inf);
    const std::string found = rest(ouf);
    const size_t common = std::min(found.size(), expected.size());
    const size_t first =
        std::mismatch(expected.begin(), expected.begin() + common, found.begin()).first - expected.begin();
    if (first < common || found.size() != expected.size())
        quitf(_wa, "the output differs from the input at its %s byte (%d bytes, the input has %d)",
              englishEnding((long long)first + 1).c_str(), int(found.size()), int(expected.size()));
    quitf(_ok, "%d bytes copied", int(found.size()));
}
