// A checker for "print the divisors of each query in increasing order, one query per line": each line of
// the output and of the answer is read whole, then read as numbers through a stream over that line.
// Run: streams_lines input-file output-file answer-file
#include <string>
#include <vector>

#include "dazezir.h"

// The numbers on one line of stream, which must hold nothing else.
std::vector<long long> numbersOnLine(InStream& stream) {
    InStream line(stream, stream.readLine());
    std::vector<long long> numbers;
    while (!line.seekEof())
        numbers.push_back(line.readLong());
    return numbers;
}

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);

    const int q = inf.readInt();
    for (int i = 1; i <= q; i++) {
        const std::vector<long long> expected = numbersOnLine(ans);
        const std::vector<long long> found = numbersOnLine(ouf);
        if (found.size() != expected.size())
            quitf(_wa, "query %d: expected %d numbers, found %d", i, int(expected.size()), int(found.size()));
        for (size_t j = 0; j < found.size(); j++)
            if (found[j] != expected[j])
                quitf(_wa, "query %d: expected %lld, found %lld", i, expected[j], found[j]);
    }
    quitf(_ok, "%d queries", q);
}
