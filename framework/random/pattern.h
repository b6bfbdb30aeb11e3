// Patterns: a small regular-expression-like language that matches whole strings greedily, without
// backtracking, and generates random strings from a random_t.
#ifndef DAZEZIR_RANDOM_PATTERN_H
#define DAZEZIR_RANDOM_PATTERN_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "random/random_source.h"

namespace dazezir {

class pattern {
public:
    // Builds the pattern from its text; an illegal text ends the run: pattern p("[a-z]{1,10}").
    pattern(std::string s);

    // Copying and destruction walk the tree without recursion: a long sequence is a chain of nested nodes,
    // as deep as it is long, and must not overflow the stack.
    pattern(const pattern& other);
    pattern(pattern&& other) = default;
    pattern& operator=(const pattern& other);
    pattern& operator=(pattern&& other) = default;
    ~pattern();

    // A random string described by the pattern, drawn from rnd: pattern("[a-c]{2}").next(rnd).
    std::string next(random_t& rnd) const;

    // Whether the whole of s (from pos on) matches: pattern("x(a|b)").matches("xb") is true.
    bool matches(const std::string& s) const;
    bool matches(const std::string& s, unsigned int pos) const;

    // The text the pattern was built from, spaces kept; for a node inside a tree, the part of its parent's
    // text (without command spaces) that it was built from.
    std::string src() const;

    // The text given to the constructor; empty for the nodes inside a tree, whose text src() gives.
    std::string sourceText;
    std::vector<pattern> children;
    std::vector<char> chars;
    int from;
    int to;

private:
    // The text of a node inside a tree: the range [textBegin, textBegin + textLength) of the top node's text
    // without command spaces, shared by the whole tree. Every node's text holds its children's, so a copy
    // for each node would cost the square of the pattern's length.
    std::shared_ptr<const std::string> treeText;
    size_t textBegin;
    size_t textLength;

    // An empty node, for the builder and the copy to fill in.
    pattern();
};

// Whether the character at pos equals value and is not escaped (an even number of backslashes before it).
bool __pattern_isCommandChar(const std::string& s, unsigned int pos, char value);

} // namespace dazezir

#endif
