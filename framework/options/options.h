// Command-line options: every argument by position, and named options (-key value, --key=value, -k5) by
// key, typed reads with defaults that accept exponential notation, and the check for options never read.
#ifndef DAZEZIR_OPTIONS_OPTIONS_H
#define DAZEZIR_OPTIONS_OPTIONS_H

#include <map>
#include <set>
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

// The keys an accessor has looked up since the last prepareOpts, for ensureAllOptionsRead.
extern std::set<std::string> optionsReadKeys;

// False for every type; a static_assert on it fires only when a template is instantiated with that type.
template <typename T> struct __dazezir_unsupportedOptType { static const bool value = false; };

// Option text as an integer of type T (int, long long, unsigned int, unsigned long long), exponential
// notation allowed, exact, every value of the type accepted and any other one refused with the overflow
// message: optValueToIntegral<long long>("4e9", false) == 4000000000. Unsigned types refuse a minus sign as
// nonNegative does.
template <typename T> T optValueToIntegral(const std::string&, bool) {
    static_assert(__dazezir_unsupportedOptType<T>::value,
                  "optValueToIntegral<T>: T is int, long long, unsigned int or unsigned long long");
    return T();
}
template <> int optValueToIntegral<int>(const std::string& s, bool nonNegative);
template <> long long optValueToIntegral<long long>(const std::string& s, bool nonNegative);
template <> unsigned int optValueToIntegral<unsigned int>(const std::string& s, bool nonNegative);
template <> unsigned long long optValueToIntegral<unsigned long long>(const std::string& s, bool nonNegative);

// Option text as a real number, exponential notation allowed: optValueToLongDouble("2.5e-1") == 0.25.
long double optValueToLongDouble(const std::string& s);

// How opt<T> turns a text into T: the converters above for numbers; any other T is refused at compile time.
template <typename T> struct OptConverter {
    static_assert(
        __dazezir_unsupportedOptType<T>::value,
        "opt<T>: T is int, long long, unsigned int, unsigned long long, double, long double, bool or "
        "std::string");
    static T convert(const std::string&) { return T(); }
};
template <> struct OptConverter<int> {
    static int convert(const std::string& s) { return optValueToIntegral<int>(s, false); }
};
template <> struct OptConverter<long long> {
    static long long convert(const std::string& s) { return optValueToIntegral<long long>(s, false); }
};
template <> struct OptConverter<unsigned int> {
    static unsigned int convert(const std::string& s) { return optValueToIntegral<unsigned int>(s, true); }
};
template <> struct OptConverter<unsigned long long> {
    static unsigned long long convert(const std::string& s) {
        return optValueToIntegral<unsigned long long>(s, true);
    }
};
template <> struct OptConverter<double> {
    static double convert(const std::string& s) { return double(optValueToLongDouble(s)); }
};
template <> struct OptConverter<long double> {
    static long double convert(const std::string& s) { return optValueToLongDouble(s); }
};

// Typed reads by position and by key: opt<int>("n"), opt<double>(2), opt<std::string>("mode"). Numbers are
// converted as the converters below do and fail with their messages; opt<bool> reads true/1 and false/0
// (false for an absent key).
template <typename T> T opt(int index) {
    return OptConverter<T>::convert(__dazezir_indexToArgv(index));
}
template <typename T> T opt(const std::string& key) {
    return OptConverter<T>::convert(__dazezir_keyToOpts(key));
}
template <> bool opt<bool>(int index);
template <> bool opt<bool>(const std::string& key);
template <> std::string opt<std::string>(int index);
template <> std::string opt<std::string>(const std::string& key);

// The option's value, or defaultValue when the key was not given: opt<int>("n", 10), opt("mode", "fast").
template <typename T> T opt(const std::string& key, const T& defaultValue) {
    return has_opt(key) ? opt<T>(key) : defaultValue;
}
std::string opt(const std::string& key, const char* defaultValue);

// Ends the run when an option given on the command line was never looked up by key (opt, has_opt), naming
// them: a misspelled -nn=5 next to opt<int>("n", 10) is caught. Call it after the last option read.
void ensureAllOptionsRead();

// s rewritten without its exponent: parseExponentialOptValue("1.5e3") == "1500". The expanded text is built
// in linear time; an exponent beyond +-100000000 is refused, since its text would take more than 100 MB.
std::string parseExponentialOptValue(const std::string& s);

} // namespace dazezir

#endif
