// Patterns: a small regular-expression-like language that matches whole strings greedily, without
// backtracking, and generates random strings from a random_t.
#ifndef DAZEZIR_RANDOM_PATTERN_H
#define DAZEZIR_RANDOM_PATTERN_H

#include <string>
#include <vector>

#include "random/random_source.h"

class pattern {
public:
    // Builds the pattern from its text; an illegal text ends the run: pattern p("[a-z]{1,10}").
    pattern(std::string s);

    // A random string described by the pattern, drawn from rnd: pattern("[a-c]{2}").next(rnd).
    std::string next(random_t& rnd) const;

    // Whether the whole of s (from pos on) matches: pattern("x(a|b)").matches("xb") is true.
    bool matches(const std::string& s) const;
    bool matches(const std::string& s, unsigned int pos) const;

    // The text the pattern was built from, spaces kept.
    std::string src() const;

    std::string sourceText;
    std::vector<pattern> children;
    std::vector<char> chars;
    int from;
    int to;
};

// Whether the character at pos equals value and is not escaped (an even number of backslashes before it).
bool __pattern_isCommandChar(const std::string& s, unsigned int pos, char value);

#endif
