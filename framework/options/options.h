// Command-line options: every argument by position, and named options (-key value, --key=value, -k5) by
// key, with typed conversion that accepts exponential notation.
#ifndef DAZEZIR_OPTIONS_OPTIONS_H
#define DAZEZIR_OPTIONS_OPTIONS_H

#include <map>
#include <string>
#include <vector>

namespace dazezir {

// All arguments by position, the program name at index 0.
extern std::vector<std::string> __dazezir_argv;
// Named options by key; a later value of a key replaces an earlier one.
extern std::map<std::string, std::string> __dazezir_opts;

// 0 when s is not an option, else the number of dashes (1 or 2) in front of its key, which starts with a
// letter A to Z or a to z.
int getOptType(char* s);

// Stores at most one option found at argv[index]; returns how many arguments it consumed (0, 1 or 2).
unsigned int parseOpt(unsigned int argc, char** argv, unsigned int index,
                      std::map<std::string, std::string>& opts);

// Rebuilds the argument and option tables from the command line.
void prepareOpts(int argc, char** argv);

// The argument at index; an index outside the table is a failure.
std::string __dazezir_indexToArgv(int index);
// The value of the option key; an absent key is a failure.
std::string __dazezir_keyToOpts(const std::string& key);

// Whether the option was given: has_opt("n").
bool has_opt(std::string key);

// The argument text by position: opt(1).
std::string opt(int index);
// The option value by key: opt("mode").
std::string opt(const std::string& key);

// False for every type; a static_assert on it fires only when a template is instantiated with that type.
template <typename T> struct __dazezir_unsupportedOptType { static const bool value = false; };

// Typed reads: opt<bool>("v") (false for an absent key) and opt<std::string>(...). Other types are read
// with the converters below, so any other T is refused at compile time.
template <typename T> T opt(int) {
    static_assert(__dazezir_unsupportedOptType<T>::value,
                  "opt<T>(index): only opt<bool> and opt<std::string> exist; convert the text with "
                  "optValueToIntegral<int> or optValueToLongDouble");
    return T();
}
template <typename T> T opt(const std::string&) {
    static_assert(__dazezir_unsupportedOptType<T>::value,
                  "opt<T>(key): only opt<bool> and opt<std::string> exist; convert the text with "
                  "optValueToIntegral<int> or optValueToLongDouble");
    return T();
}
template <> bool opt<bool>(int index);
template <> bool opt<bool>(const std::string& key);
template <> std::string opt<std::string>(int index);
template <> std::string opt<std::string>(const std::string& key);

// Option text as a 32-bit integer, exponential notation allowed: optValueToIntegral<int>("1e9", false).
// Only int exists; any other T is refused at compile time.
template <typename T> T optValueToIntegral(const std::string&, bool) {
    static_assert(__dazezir_unsupportedOptType<T>::value,
                  "optValueToIntegral<T>: only optValueToIntegral<int> exists");
    return T();
}
template <> int optValueToIntegral<int>(const std::string& s, bool nonNegative);

// Option text as a real number, exponential notation allowed: optValueToLongDouble("2.5e-1") == 0.25.
long double optValueToLongDouble(const std::string& s);

// s rewritten without its exponent: parseExponentialOptValue("1.5e3") == "1500". An exponent beyond
// +-10000 is refused rather than expanded.
std::string parseExponentialOptValue(const std::string& s);

} // namespace dazezir

#endif
