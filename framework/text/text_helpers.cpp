// Text helpers: printf-style formatting through one shared buffer, number-to-text, shortening, ordinals,
// letter case, trimming, splitting.
#include "text/text_helpers.h"

#include <cstdio>
#include <iostream>
#include <locale>
#include <sstream>

namespace dazezir {

DAZEZIR_INLINE std::string __dazezir_vformat(const char* fmt, va_list args) {
    // A report of this failure must not format through the busy buffer again, so it goes straight to the
    // quit routine with its fixed text.
    if (__dazezir_format_buffer_usage_count != 0)
        textFailureHook("FMT_TO_RESULT::__dazezir_format_buffer_usage_count != 0");
    __dazezir_format_buffer_usage_count++;
    std::vsnprintf(__dazezir_format_buffer, __dazezir_format_buffer_size, fmt, args);
    __dazezir_format_buffer[__dazezir_format_buffer_size - 1] = 0;
    std::string result(__dazezir_format_buffer);
    __dazezir_format_buffer_usage_count--;
    return result;
}

DAZEZIR_INLINE std::string format(const char* fmt, ...) {
    DAZEZIR_FORMAT_VARIADIC(result, fmt);
    return result;
}

namespace {

// Digits are produced last first by repeated division; the magnitude of each remainder is taken, so the
// most negative value of a signed type is never negated.
template <typename T> std::string integerToString(T value) {
    if (value == 0)
        return "0";
    const bool negative = !(value > 0);
    char digits[24];
    int length = 0;
    for (T rest = value; rest != 0; rest /= 10) {
        const int remainder = int(rest % 10);
        digits[length++] = char('0' + (remainder < 0 ? -remainder : remainder));
    }
    std::string result;
    result.reserve(size_t(length) + 1);
    if (negative)
        result += '-';
    while (length > 0)
        result += digits[--length];
    return result;
}

} // namespace

DAZEZIR_INLINE std::string vtos(int value) {
    return integerToString(value);
}
DAZEZIR_INLINE std::string vtos(long value) {
    return integerToString(value);
}
DAZEZIR_INLINE std::string vtos(long long value) {
    return integerToString(value);
}
DAZEZIR_INLINE std::string vtos(unsigned int value) {
    return integerToString(value);
}
DAZEZIR_INLINE std::string vtos(unsigned long value) {
    return integerToString(value);
}
DAZEZIR_INLINE std::string vtos(unsigned long long value) {
    return integerToString(value);
}

DAZEZIR_INLINE std::string vtos(double value) {
    // One stream for the whole run, with the classic locale so that the text never depends on a locale the
    // program may have set.
    static std::stringstream converter;
    static bool imbued = false;
    if (!imbued) {
        converter.imbue(std::locale::classic());
        imbued = true;
    }
    converter.str("");
    converter.clear();
    converter << value;
    std::string result;
    converter >> result;
    return result;
}

DAZEZIR_INLINE std::string removeDoubleTrailingZeroes(std::string value) {
    while (!value.empty() && value[value.length() - 1] == '0' && value.find('.') != std::string::npos)
        value.erase(value.length() - 1);
    return value + "0";
}

DAZEZIR_INLINE std::string __dazezir_part(const std::string& s) {
    if (s.length() <= 64)
        return s;
    return s.substr(0, 30) + "..." + s.substr(s.length() - 31);
}

DAZEZIR_INLINE std::string compress(const std::string& s) {
    return __dazezir_part(s);
}

DAZEZIR_INLINE std::string englishEnding(long long n) {
    // The ending follows the last two decimal digits; their magnitude is taken from the remainders, so the
    // most negative value is never negated.
    const int lastTwo = int(n % 100 < 0 ? -(n % 100) : n % 100);
    const char* ending = "th";
    if (lastTwo / 10 != 1) {
        if (lastTwo % 10 == 1)
            ending = "st";
        else if (lastTwo % 10 == 2)
            ending = "nd";
        else if (lastTwo % 10 == 3)
            ending = "rd";
    }
    return vtos(n) + ending;
}

DAZEZIR_INLINE std::string upperCase(std::string s) {
    for (size_t i = 0; i < s.length(); i++)
        if (s[i] >= 'a' && s[i] <= 'z')
            s[i] = char(s[i] - 'a' + 'A');
    return s;
}

DAZEZIR_INLINE std::string lowerCase(std::string s) {
    for (size_t i = 0; i < s.length(); i++)
        if (s[i] >= 'A' && s[i] <= 'Z')
            s[i] = char(s[i] - 'A' + 'a');
    return s;
}

namespace {

DAZEZIR_INLINE bool isTrimmedBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The membership table of a separator string, indexed by unsigned byte.
struct SeparatorSet {
    bool member[256];
    explicit SeparatorSet(const std::string& separators) {
        for (int i = 0; i < 256; i++)
            member[i] = false;
        for (size_t i = 0; i < separators.length(); i++)
            member[(unsigned char)separators[i]] = true;
    }
    bool contains(char c) const { return member[(unsigned char)c]; }
};

struct SingleSeparator {
    char separator;
    bool contains(char c) const { return c == separator; }
};

// One walk over s for all four forms: keepEmpty says whether empty items count (split) or not (tokenize).
template <typename Separators>
std::vector<std::string> splitBy(const std::string& s, const Separators& separators, bool keepEmpty) {
    std::vector<std::string> items;
    std::string item;
    for (size_t i = 0; i < s.length(); i++) {
        if (separators.contains(s[i])) {
            if (keepEmpty || !item.empty())
                items.push_back(item);
            item.clear();
        } else
            item += s[i];
    }
    if (keepEmpty || !item.empty())
        items.push_back(item);
    return items;
}

} // namespace

DAZEZIR_INLINE std::string trim(const std::string& s) {
    size_t begin = 0;
    size_t end = s.length();
    while (begin < end && isTrimmedBlank(s[begin]))
        begin++;
    while (end > begin && isTrimmedBlank(s[end - 1]))
        end--;
    return s.substr(begin, end - begin);
}

DAZEZIR_INLINE std::vector<std::string> split(const std::string& s, char separator) {
    SingleSeparator separators = {separator};
    return splitBy(s, separators, true);
}

DAZEZIR_INLINE std::vector<std::string> split(const std::string& s, const std::string& separators) {
    if (separators.empty())
        return std::vector<std::string>(1, s);
    return splitBy(s, SeparatorSet(separators), true);
}

DAZEZIR_INLINE std::vector<std::string> tokenize(const std::string& s, char separator) {
    SingleSeparator separators = {separator};
    return splitBy(s, separators, false);
}

DAZEZIR_INLINE std::vector<std::string> tokenize(const std::string& s, const std::string& separators) {
    if (separators.empty())
        return std::vector<std::string>(1, s);
    return splitBy(s, SeparatorSet(separators), false);
}

namespace {

// Inserting a null text puts the stream into its failed state (and writes nothing further), as the standard
// streams of common runtimes do, without handing the null pointer to the stream.
DAZEZIR_INLINE void insertText(const char* text) {
    if (text == NULL)
        std::cout.setstate(std::ios::badbit);
    else
        std::cout << text;
}

} // namespace

DAZEZIR_INLINE void println(const char* a, const char* b) {
    insertText(a);
    std::cout << " ";
    insertText(b);
    std::cout << std::endl;
}

DAZEZIR_INLINE void TextSink::spill(bool final) {
    if (toStandardOutput && (final || text.size() >= 65536)) {
        std::cout.write(text.data(), std::streamsize(text.size()));
        text.clear();
    }
}

DAZEZIR_INLINE void textAppendInteger(std::string& text, unsigned long long magnitude, bool negative) {
    char digits[24];
    int length = 0;
    do {
        digits[length++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        text += '-';
    while (length > 0)
        text += digits[--length];
}

DAZEZIR_INLINE void textAppendReal(std::string& text, double value) {
    text += vtos(value);
}

DAZEZIR_INLINE void textAppendText(TextSink& sink, const char* value) {
    if (value != NULL)
        sink.text += value;
    else if (sink.toStandardOutput)
        std::cout.setstate(std::ios::badbit);
}

DAZEZIR_INLINE void __dazezir_print_one(const std::string& s) {
    std::cout << s;
}

} // namespace dazezir
