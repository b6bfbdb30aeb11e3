// Fuzzing harness for patterns: the input's first line is a pattern text and the rest a subject string; it
// builds the pattern, matches the subject (whole and from an offset), and generates from it with a fixed
// seed when the generated text is bounded.
//
// Input: pattern text, line feed, subject. A text that is not a legal pattern ends the run with a verdict.
#include <climits>

#include "dazezir.h"
#include "fuzz_support.h"

namespace {

// Patterns are written by the jury, not read from contestants, and construction, copying and destruction
// recurse once per element of a sequence; a bound on the text keeps the fuzzer on inputs of that kind.
const size_t patternsMaxTextLength = 4096;

// Longer generated texts are legal (a{1000000000}) but only cost time.
const long long patternsMaxGeneratedLength = 100000;

// The longest text next() can return: the node's own run plus the longest text of a child. A node with an
// unlimited count fails before drawing, so it adds nothing.
long long patternsLongestGenerated(const pattern& p) {
    const long long own = p.to > 0 && p.to != INT_MAX ? p.to : 0;
    long long longestChild = 0;
    for (size_t i = 0; i < p.children.size(); i++) {
        const long long child = patternsLongestGenerated(p.children[i]);
        if (child > longestChild)
            longestChild = child;
    }
    return own + longestChild;
}

void patternsRunOne(const std::string& input) {
    const size_t lineFeed = input.find('\n');
    const std::string text = input.substr(0, lineFeed);
    const std::string subject = lineFeed == std::string::npos ? std::string() : input.substr(lineFeed + 1);
    if (text.size() > patternsMaxTextLength)
        return;

    const pattern p(text);
    FUZZ_CHECK(p.src() == text);

    const bool whole = p.matches(subject);
    FUZZ_CHECK(p.matches(subject, 0) == whole);
    // Offsets inside the subject, at its end and past it.
    const unsigned int offset =
        subject.empty() ? 1u : (unsigned char)subject[0] % (unsigned int)(subject.size() + 2);
    p.matches(subject, offset);
    __pattern_isCommandChar(text, offset, subject.empty() ? '(' : subject[0]);

    const pattern copy = p;
    FUZZ_CHECK(copy.matches(subject) == whole);

    if (patternsLongestGenerated(p) <= patternsMaxGeneratedLength) {
        random_t first;
        random_t second;
        const std::string generated = p.next(first);
        FUZZ_CHECK(generated.size() <= (size_t)patternsMaxGeneratedLength);
        // Generation is a function of the pattern and the generator state alone.
        FUZZ_CHECK(copy.next(second) == generated);
        FUZZ_CHECK(first.seed == second.seed);
    }
}

} // namespace

FUZZ_IN_MEMORY_MAIN(patternsRunOne)
