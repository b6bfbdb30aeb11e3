// Text helpers: printf-style formatting through one shared buffer, number-to-text, shortening, ordinals,
// letter case, trimming, splitting, joining and printing lines of values. Every message the framework builds
// is made with these.
#ifndef DAZEZIR_TEXT_TEXT_HELPERS_H
#define DAZEZIR_TEXT_TEXT_HELPERS_H

#include <cstdarg>
#include <cstddef>
#include <iterator>
#include <locale>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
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

// Where the text of printed values goes: a string (join), or standard output in pieces of about 64 KiB
// (println), so that a line of ten million numbers never sits in memory whole.
struct TextSink {
    std::string text;
    bool toStandardOutput;
    explicit TextSink(bool standardOutput) : toStandardOutput(standardOutput) {}
    // Writes what is held to standard output once it is large (always, when final is set).
    void spill(bool final);
};

// The decimal text of an integer given as its magnitude and sign.
void textAppendInteger(std::string& text, unsigned long long magnitude, bool negative);
// A real as a default output stream writes it (6 significant digits): 2.5, 1e+06.
void textAppendReal(std::string& text, double value);
// A null text puts standard output into its failed state when printed (nothing in a joined string).
void textAppendText(TextSink& sink, const char* value);

// Whether T can be walked with std::begin and std::end (a container or an array), and is not text.
template <typename T> class TextIsRange {
    template <typename U> static char test(decltype(std::begin(std::declval<const U&>()))*);
    template <typename U> static long test(...);

public:
    static const bool value = sizeof(test<T>(0)) == 1 && !std::is_same<T, std::string>::value &&
                              !std::is_convertible<const T&, const char*>::value;
};

// Whether T is an iterator (a class with iterator traits, or a pointer to anything but characters).
template <typename T> class TextIsIterator {
    template <typename U> static char test(typename std::iterator_traits<U>::iterator_category*);
    template <typename U> static long test(...);

public:
    static const bool value = sizeof(test<T>(0)) == 1 && !std::is_convertible<const T&, const char*>::value;
};

// The text of one value: texts and characters as they are, integers in decimal, reals with 6 significant
// digits, pairs as "first second", ranges as their elements with single spaces, anything else as its
// operator<< writes it in the classic locale.
inline void textAppendValue(TextSink& sink, const std::string& value) {
    sink.text += value;
}
inline void textAppendValue(TextSink& sink, const char* value) {
    textAppendText(sink, value);
}
inline void textAppendValue(TextSink& sink, char* value) {
    textAppendText(sink, value);
}
inline void textAppendValue(TextSink& sink, std::nullptr_t) {
    textAppendText(sink, NULL);
}
inline void textAppendValue(TextSink& sink, char value) {
    sink.text += value;
}
inline void textAppendValue(TextSink& sink, signed char value) {
    sink.text += char(value);
}
inline void textAppendValue(TextSink& sink, unsigned char value) {
    sink.text += char(value);
}
inline void textAppendValue(TextSink& sink, double value) {
    textAppendReal(sink.text, value);
}
inline void textAppendValue(TextSink& sink, float value) {
    textAppendReal(sink.text, value);
}
inline void textAppendValue(TextSink& sink, long double value) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << value;
    sink.text += stream.str();
}
template <typename T>
typename std::enable_if<std::is_integral<T>::value && std::is_signed<T>::value>::type
textAppendValue(TextSink& sink, T value) {
    // The magnitude is formed without negating the most negative value.
    textAppendInteger(sink.text, value < 0 ? 0ULL - (unsigned long long)value : (unsigned long long)value,
                      value < 0);
}
template <typename T>
typename std::enable_if<std::is_integral<T>::value && !std::is_signed<T>::value>::type
textAppendValue(TextSink& sink, T value) {
    textAppendInteger(sink.text, (unsigned long long)value, false);
}
template <typename First, typename Second>
void textAppendValue(TextSink& sink, const std::pair<First, Second>& value);
template <typename T>
typename std::enable_if<TextIsRange<T>::value>::type textAppendValue(TextSink& sink, const T& range);
template <typename T>
typename std::enable_if<!TextIsRange<T>::value && !std::is_arithmetic<T>::value &&
                        !std::is_convertible<const T&, const char*>::value>::type
textAppendValue(TextSink& sink, const T& value) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << value;
    sink.text += stream.str();
}

// The elements of [begin, end) with separator between them.
template <typename Iterator>
void textAppendRange(TextSink& sink, Iterator begin, Iterator end, const std::string& separator) {
    for (Iterator it = begin; it != end; ++it) {
        if (it != begin)
            sink.text += separator;
        textAppendValue(sink, *it);
        sink.spill(false);
    }
}

template <typename First, typename Second>
void textAppendValue(TextSink& sink, const std::pair<First, Second>& value) {
    textAppendValue(sink, value.first);
    sink.text += ' ';
    textAppendValue(sink, value.second);
}
template <typename T>
typename std::enable_if<TextIsRange<T>::value>::type textAppendValue(TextSink& sink, const T& range) {
    textAppendRange(sink, std::begin(range), std::end(range), " ");
}

// The values of a line, separated by single spaces.
inline void textAppendValues(TextSink&) {}
template <typename T> void textAppendValues(TextSink& sink, const T& value) {
    textAppendValue(sink, value);
}
template <typename T, typename Next, typename... Rest>
void textAppendValues(TextSink& sink, const T& value, const Next& next, const Rest&... rest) {
    textAppendValue(sink, value);
    sink.text += ' ';
    textAppendValues(sink, next, rest...);
}

// Two arguments of one iterator type are a range; anything else is a list of values.
template <typename... Args> void textAppendLine(TextSink& sink, std::false_type, const Args&... args) {
    textAppendValues(sink, args...);
}
template <typename Iterator>
void textAppendLine(TextSink& sink, std::true_type, const Iterator& begin, const Iterator& end) {
    textAppendRange(sink, begin, end, " ");
}
template <typename... Args> struct TextIsIteratorPair : std::false_type {};
template <typename Iterator>
struct TextIsIteratorPair<Iterator, Iterator>
    : std::integral_constant<bool, TextIsIterator<Iterator>::value> {};

// Two texts go to println(const char*, const char*) above.
template <typename... Args> struct TextIsTwoTexts : std::false_type {};
template <typename A, typename B>
struct TextIsTwoTexts<A, B>
    : std::integral_constant<bool, std::is_convertible<const A&, const char*>::value &&
                                       std::is_convertible<const B&, const char*>::value> {};

// Writes the values on one line to standard output, separated by single spaces, and a line end:
// println(n, m), println(v) for a container, println(v.begin(), v.end()) for an iterator range.
template <typename... Args>
typename std::enable_if<!TextIsTwoTexts<Args...>::value>::type println(const Args&... args) {
    TextSink sink(true);
    textAppendLine(sink, std::integral_constant<bool, TextIsIteratorPair<Args...>::value>(), args...);
    sink.text += '\n';
    sink.spill(true);
}

// The elements of a range (a container or an array) as one string with separator between them:
// join(v) == "1 2 3", join(v, ", ") == "1, 2, 3"; elements are written as println writes them.
template <typename Range> std::string join(const Range& range, const std::string& separator = " ") {
    TextSink sink(false);
    textAppendRange(sink, std::begin(range), std::end(range), separator);
    return sink.text;
}
// The same for the iterator range [begin, end).
template <typename Iterator>
typename std::enable_if<TextIsIterator<Iterator>::value, std::string>::type
join(Iterator begin, Iterator end, const std::string& separator = " ") {
    TextSink sink(false);
    textAppendRange(sink, begin, end, separator);
    return sink.text;
}

// Writes s to standard output with nothing around it.
void __dazezir_print_one(const std::string& s);

} // namespace dazezir

#endif
