// Command-line options: the argument and option tables, their accessors and the typed converters.
#include "options/options.h"

#include "run/verdicts.h"

namespace dazezir {

namespace {

// How far parseExponentialOptValue moves the point at most: the expanded text then takes up to 100 MB, and
// beyond (exponents up to 2^31) it could take gigabytes, more than a program can be sure to hold.
const int optionsMaxExponent = 100000000;

// Option keys start with an ASCII letter whatever the locale: a byte above 127 is never a letter.
DAZEZIR_INLINE bool optionsIsKeyLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

DAZEZIR_INLINE bool optionsIsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A null argument reads as an empty text instead of being dereferenced.
DAZEZIR_INLINE std::string optionsArgumentText(const char* argument) {
    return argument == NULL ? std::string() : argument;
}

// Reads true/1 and false/0 (exact, case-sensitive); false when the text is none of them.
DAZEZIR_INLINE bool optionsTextToBool(const std::string& text, bool& value) {
    if (text == "true" || text == "1") {
        value = true;
        return true;
    }
    if (text == "false" || text == "0") {
        value = false;
        return true;
    }
    return false;
}

// The value of an integer option text: its magnitude (saturated at 2^64 - 1, with overflow set beyond) and
// sign; the messages quote s, the text before the exponent was expanded.
struct OptionsInteger {
    bool negative;
    bool overflow;
    unsigned long long magnitude;
};

DAZEZIR_INLINE OptionsInteger optionsReadInteger(const std::string& s, bool nonNegative) {
    const std::string t = parseExponentialOptValue(s);
    if (t.empty())
        __dazezir_fail("Opts: expected integer but '" + __dazezir_part(s) + "' found");
    OptionsInteger value = {false, false, 0};
    std::string::size_type position = 0;
    if (t[0] == '-') {
        if (nonNegative)
            __dazezir_fail("Opts: expected non-negative integer but '" + __dazezir_part(s) + "' found");
        value.negative = true;
        position = 1;
    }
    for (; position < t.length(); position++) {
        if (!optionsIsDigit(t[position]))
            __dazezir_fail("Opts: expected integer but '" + __dazezir_part(s) + "' found");
        const unsigned long long digit = (unsigned long long)(t[position] - '0');
        if (value.magnitude > (~0ULL - digit) / 10)
            value.overflow = true;
        else
            value.magnitude = value.magnitude * 10 + digit;
    }
    return value;
}

// The integer of s when it lies in [-maxNegative, maxPositive]; T's value is formed from the magnitude
// without a narrowing conversion of a negative number.
template <typename T>
T optionsToIntegral(const std::string& s, bool nonNegative, unsigned long long maxPositive,
                    unsigned long long maxNegative) {
    const OptionsInteger value = optionsReadInteger(s, nonNegative);
    if (value.overflow || value.magnitude > (value.negative ? maxNegative : maxPositive))
        __dazezir_fail("Opts: integer overflow: expected integer but '" + __dazezir_part(s) + "' found");
    if (!value.negative || value.magnitude == 0)
        return T(value.magnitude);
    return T(-T(value.magnitude - 1) - 1);
}

// The key's entry, recorded as read.
DAZEZIR_INLINE std::map<std::string, std::string>::const_iterator optionsLookUp(const std::string& key) {
    optionsReadKeys.insert(key);
    return __dazezir_opts.find(key);
}

[[noreturn]] DAZEZIR_INLINE void optionsFailExponential(const std::string& s) {
    __dazezir_fail("Opts: expected typical exponential notation but '" + __dazezir_part(s) + "' found");
}

} // namespace

DAZEZIR_INLINE int getOptType(char* s) {
    if (s == NULL || s[0] != '-' || s[1] == 0)
        return 0;
    if (optionsIsKeyLetter(s[1]))
        return 1;
    if (s[1] == '-' && optionsIsKeyLetter(s[2]))
        return 2;
    return 0;
}

DAZEZIR_INLINE unsigned int parseOpt(unsigned int argc, char** argv, unsigned int index,
                                     std::map<std::string, std::string>& opts) {
    if (index >= argc)
        return 0;
    const int type = getOptType(argv[index]);
    if (type == 0)
        return 1;
    std::string key = argv[index] + type;
    std::string value;
    unsigned int consumed = 1;
    const std::string::size_type equalsSign = key.find('=');
    if (equalsSign != std::string::npos) {
        value = key.substr(equalsSign + 1);
        key.erase(equalsSign);
    } else if (index + 1 < argc && getOptType(argv[index + 1]) == 0) {
        value = optionsArgumentText(argv[index + 1]);
        consumed = 2;
    } else if (key.length() >= 2 && optionsIsDigit(key[1])) {
        // -k10 as the last argument, or before another option: the digits are the value.
        value = key.substr(1);
        key.erase(1);
    } else {
        value = "true";
    }
    opts[key] = value;
    return consumed;
}

DAZEZIR_INLINE void prepareOpts(int argc, char** argv) {
    if (argc <= 0)
        __dazezir_fail("Opts: expected argc>=0 but found " + vtos(argc));
    __dazezir_opts.clear();
    optionsReadKeys.clear();
    const unsigned int count = (unsigned int)argc;
    for (unsigned int index = 1; index < count;)
        index += parseOpt(count, argv, index, __dazezir_opts);
    std::vector<std::string> arguments;
    arguments.reserve(count);
    for (unsigned int i = 0; i < count; i++)
        arguments.push_back(optionsArgumentText(argv[i]));
    __dazezir_argv.swap(arguments);
}

DAZEZIR_INLINE std::string __dazezir_indexToArgv(int index) {
    if (index < 0 || (unsigned long)index >= (unsigned long)__dazezir_argv.size())
        __dazezir_fail("Opts: index '" + vtos(index) + "' is out of range [0," +
                       vtos((unsigned long)__dazezir_argv.size()) + ")");
    return __dazezir_argv[index];
}

DAZEZIR_INLINE std::string __dazezir_keyToOpts(const std::string& key) {
    const std::map<std::string, std::string>::const_iterator found = optionsLookUp(key);
    if (found == __dazezir_opts.end())
        __dazezir_fail("Opts: unknown key '" + __dazezir_part(key) + "'");
    return found->second;
}

DAZEZIR_INLINE bool has_opt(std::string key) {
    return optionsLookUp(key) != __dazezir_opts.end();
}

DAZEZIR_INLINE std::string opt(int index) {
    return __dazezir_indexToArgv(index);
}

DAZEZIR_INLINE std::string opt(const std::string& key) {
    return __dazezir_keyToOpts(key);
}

template <> DAZEZIR_INLINE std::string opt<std::string>(int index) {
    return opt(index);
}

template <> DAZEZIR_INLINE std::string opt<std::string>(const std::string& key) {
    return opt(key);
}

DAZEZIR_INLINE std::string opt(const std::string& key, const char* defaultValue) {
    return has_opt(key) ? opt(key) : std::string(defaultValue);
}

DAZEZIR_INLINE void ensureAllOptionsRead() {
    std::string unread;
    for (std::map<std::string, std::string>::const_iterator option = __dazezir_opts.begin();
         option != __dazezir_opts.end(); ++option) {
        if (optionsReadKeys.count(option->first) == 0)
            unread += (unread.empty() ? "'" : ", '") + __dazezir_part(option->first) + "'";
    }
    if (!unread.empty())
        __dazezir_fail("Opts: options given but never read: " + unread);
}

template <> DAZEZIR_INLINE bool opt<bool>(int index) {
    const std::string text = __dazezir_indexToArgv(index);
    bool value = false;
    if (!optionsTextToBool(text, value))
        __dazezir_fail("Opts: opt by index '" + vtos(index) + "': expected bool true/false or 0/1 but '" +
                       __dazezir_part(text) + "' found");
    return value;
}

template <> DAZEZIR_INLINE bool opt<bool>(const std::string& key) {
    const std::map<std::string, std::string>::const_iterator found = optionsLookUp(key);
    if (found == __dazezir_opts.end())
        return false;
    bool value = false;
    if (!optionsTextToBool(found->second, value))
        __dazezir_fail("Opts: key '" + __dazezir_part(key) + "': expected bool true/false or 0/1 but '" +
                       __dazezir_part(found->second) + "' found");
    return value;
}

template <> DAZEZIR_INLINE int optValueToIntegral<int>(const std::string& s, bool nonNegative) {
    return optionsToIntegral<int>(s, nonNegative, 2147483647ULL, 2147483648ULL);
}

template <> DAZEZIR_INLINE long long optValueToIntegral<long long>(const std::string& s, bool nonNegative) {
    return optionsToIntegral<long long>(s, nonNegative, 9223372036854775807ULL, 9223372036854775808ULL);
}

template <>
DAZEZIR_INLINE unsigned int optValueToIntegral<unsigned int>(const std::string& s, bool /*nonNegative*/) {
    return optionsToIntegral<unsigned int>(s, true, 4294967295ULL, 0);
}

template <>
DAZEZIR_INLINE unsigned long long optValueToIntegral<unsigned long long>(const std::string& s,
                                                                         bool /*nonNegative*/) {
    return optionsToIntegral<unsigned long long>(s, true, ~0ULL, 0);
}

DAZEZIR_INLINE long double optValueToLongDouble(const std::string& s) {
    const std::string t = parseExponentialOptValue(s);
    if (t.empty())
        __dazezir_fail("Opts: expected float number but '" + __dazezir_part(s) + "' found");
    long double sign = 1;
    std::string::size_type position = 0;
    if (t[0] == '-') {
        sign = -1;
        position = 1;
    }
    long double value = 0;
    long double divisor = 1;
    bool inFraction = false;
    for (; position < t.length(); position++) {
        const char c = t[position];
        if (c == '.' && !inFraction) {
            inFraction = true;
        } else if (optionsIsDigit(c)) {
            if (inFraction) {
                divisor *= 10;
                value += (c - '0') / divisor;
            } else {
                value = value * 10 + (c - '0');
            }
        } else {
            __dazezir_fail("Opts: expected float number but '" + __dazezir_part(s) + "' found");
        }
    }
    // A lone dash gives negative zero.
    return sign * value;
}

DAZEZIR_INLINE std::string parseExponentialOptValue(const std::string& s) {
    const std::string::size_type letter = s.find_first_of("eE");
    if (letter == std::string::npos)
        return s;
    if (s.find_first_of("eE", letter + 1) != std::string::npos)
        optionsFailExponential(s);

    std::string exponentText = s.substr(letter + 1);
    if (exponentText.empty())
        optionsFailExponential(s);
    if (exponentText[0] == '+')
        exponentText.erase(0, 1);
    if (exponentText.empty() || exponentText.length() > 20)
        optionsFailExponential(s);
    const int exponent = optValueToIntegral<int>(exponentText, false);

    std::string digits = s.substr(0, letter);
    if (digits.length() > 20)
        optionsFailExponential(s);
    if (!digits.empty() && digits[0] == '+')
        digits.erase(0, 1);
    // The mantissa must read as a real number; only its text is used.
    (void)optValueToLongDouble(digits);
    const bool negative = !digits.empty() && digits[0] == '-';
    if (negative)
        digits.erase(0, 1);
    if (exponent > optionsMaxExponent || exponent < -optionsMaxExponent)
        optionsFailExponential(s);

    // Moving the point one place at a time swaps it with a neighbour, and at either end of the text adds a
    // zero on the far side of it (a text without a point has it at its end). So the point moves by the
    // whole exponent at once, with the missing zeros added in one go.
    std::string::size_type point = digits.find('.');
    if (point == std::string::npos)
        point = digits.length();
    else
        digits.erase(point, 1);
    if (exponent > 0) {
        const std::string::size_type shift = (std::string::size_type)exponent;
        if (digits.length() - point < shift)
            digits.append(shift - (digits.length() - point), '0');
        point += shift;
    } else if (exponent < 0) {
        const std::string::size_type shift = (std::string::size_type)-exponent;
        if (point < shift) {
            digits.insert(0, shift - point, '0');
            point = shift;
        }
        point -= shift;
    }
    digits.insert(point, 1, '.');

    // The shortest form: no leading zeros, no zeros after the point at the end, no point at the end, and
    // "0" before a leading point.
    std::string::size_type firstKept = digits.find_first_not_of('0');
    digits.erase(0, firstKept == std::string::npos ? digits.length() : firstKept);
    digits.erase(digits.find_last_not_of('0') + 1);
    if (!digits.empty() && digits[digits.length() - 1] == '.')
        digits.erase(digits.length() - 1);
    if (digits.empty())
        digits = "0";
    else if (digits[0] == '.')
        digits.insert(0, 1, '0');
    return negative ? "-" + digits : digits;
}

} // namespace dazezir
