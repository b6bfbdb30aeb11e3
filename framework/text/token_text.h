// A token's text as the readers and the number parsing pass it: characters and a count, where they lie.
#ifndef DAZEZIR_TEXT_TOKEN_TEXT_H
#define DAZEZIR_TEXT_TOKEN_TEXT_H

#include <cstddef>
#include <cstring>
#include <string>

namespace dazezir {

// A token's characters where they lie: in a reader's block, taken in place, or in a string. Valid until the
// reader or the string next changes. Converts from a string or a C string, so that the parsing functions
// taking a token take those as well.
struct TokenText {
    const char* chars;
    size_t size;

    TokenText(const char* chars, size_t size) : chars(chars), size(size) {}
    TokenText(const std::string& text) : chars(text.data()), size(text.size()) {}
    TokenText(const char* text) : chars(text), size(std::strlen(text)) {}

    size_t length() const { return size; }
    char operator[](size_t i) const { return chars[i]; }
    bool equals(const char* literal) const {
        return std::strlen(literal) == size && std::memcmp(chars, literal, size) == 0;
    }
    std::string str() const { return std::string(chars, size); }
};

} // namespace dazezir

#endif
