// Text helpers: printf-style formatting through one shared buffer, number-to-text, shortening, ordinals,
// letter case, trimming, splitting. Every message the framework builds is made with these.
#ifndef DAZEZIR_TEXT_TEXT_HELPERS_H
#define DAZEZIR_TEXT_TEXT_HELPERS_H

#include <cstdarg>
#include <string>
#include <type_traits>
#include <vector>

#include "text/compiler.h"

namespace dazezir {

// Size of the shared format buffer; formatted texts are cut to one byte less.
const int __dazezir_format_buffer_size = 16777216;

// The one area every printf-style operation prints into, and its re-entry detector (1 while in use).
extern char __dazezir_format_buffer[__dazezir_format_buffer_size];
extern int __dazezir_format_buffer_usage_count;

// Formats into the shared buffer and returns the text; ends the run when the buffer is already in use.
// Every printf-style operation of the framework goes through here.
std::string __dazezir_vformat(const char* fmt, va_list args);

// Declares the string target holding the variable arguments of the enclosing "..." function formatted by
// fmt, its last named parameter, through the shared buffer.
#define DAZEZIR_FORMAT_VARIADIC(target, fmt)                                                                 \
    std::string target;                                                                                      \
    do {                                                                                                     \
        va_list dazezirArguments;                                                                            \
        va_start(dazezirArguments, fmt);                                                                     \
        target = __dazezir_vformat(fmt, dazezirArguments);                                                   \
        va_end(dazezirArguments);                                                                            \
    } while (false)

// printf-style formatting into a string: format("%d of %d", 3, 5) == "3 of 5".
// Texts longer than 16777215 characters are cut; formatting while the buffer is in use is a failure.
std::string format(const char* fmt, ...) DAZEZIR_PRINTF_FORMAT(1, 2);

// The same with the format held in a string (only a std::string selects this form).
template <typename Format, typename... Args>
typename std::enable_if<std::is_same<Format, std::string>::value, std::string>::type format(const Format& fmt,
                                                                                            Args... args) {
    return format(fmt.c_str(), args...);
}

// Decimal text of a number without stream overhead: vtos(-12) == "-12".
std::string vtos(int value);
std::string vtos(long value);
std::string vtos(long long value);
std::string vtos(unsigned int value);
std::string vtos(unsigned long value);
std::string vtos(unsigned long long value);
// Reals as a default output stream writes them (6 significant digits): vtos(2.5) == "2.5".
std::string vtos(double value);

// Tidies a fixed-point text: removeDoubleTrailingZeroes("1.5000000000") == "1.50".
std::string removeDoubleTrailingZeroes(std::string value);

// A text quoted in a message: longer than 64 characters, it keeps its first 30 and last 31 around "...".
std::string __dazezir_part(const std::string& s);

// A long text shortened for a message, as the framework quotes texts: compress(s) == __dazezir_part(s).
std::string compress(const std::string& s);

// The number with its English ordinal ending: englishEnding(1) == "1st", englishEnding(12) == "12th",
// englishEnding(23) == "23rd". Messages name positions with it.
std::string englishEnding(long long n);

// The text with its ASCII letters in upper (lower) case; other bytes stay as they are.
std::string upperCase(std::string s);
std::string lowerCase(std::string s);

// Removes spaces, tabs, carriage returns and line feeds at both ends.
std::string trim(const std::string& s);

// Splits at every separator, keeping empty items: split("a,,b", ',') gives "a", "", "b".
std::vector<std::string> split(const std::string& s, char separator);
std::vector<std::string> split(const std::string& s, const std::string& separators);

// Splits at runs of separators, dropping empty items: tokenize(",a,,b", ',') gives "a", "b".
std::vector<std::string> tokenize(const std::string& s, char separator);
std::vector<std::string> tokenize(const std::string& s, const std::string& separators);

// Writes a, a space, b and a line end to standard output and flushes it.
void println(const char* a, const char* b);

// Writes s to standard output with nothing around it.
void __dazezir_print_one(const std::string& s);

} // namespace dazezir

#endif
