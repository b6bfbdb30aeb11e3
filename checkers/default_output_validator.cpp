// default_output_validator: the problem package format's default output validator, with clearer messages.
// Both files are split into tokens at runs of white space (space, tab, line feed, vertical tab, form feed,
// carriage return) and compared token by token; a different token count is a wrong answer.
//
// It speaks the problem package format's convention, as a drop-in for the judge's own default:
//     default_output_validator <input-file> <answer-file> <feedback-dir> [<flag>...] < contestant-output
// accepted exits 42, a wrong answer 43, a failure (bad flags, unreadable files) neither; the verdict goes to
// feedback-dir/judgemessage.txt and standard error.
// Flags (the package's output_validator_args):
//   case_sensitive              letters compare exactly (otherwise ASCII letters compare case-insensitively);
//   space_change_sensitive      the white space between, before and after the tokens must be the same bytes;
//   float_absolute_tolerance e  an answer token that is a number accepts |found - expected| <= e;
//   float_relative_tolerance e  ... accepts |found - expected| <= e * |expected|;
//   float_tolerance e           both (either one accepts).
// With a tolerance, integers compare as numbers too, and an output token that is not a number where the
// answer has one is a wrong answer. Numbers: optional sign, digits with an optional fraction (12, 12., .5),
// an optional exponent (e or E, optional sign, digits), any number of digits. A tolerance given twice, or
// float_tolerance with another one, an unknown flag or a malformed value is a failure.
//
#ifndef DAZEZIR_JUDGE_PACKAGE
#define DAZEZIR_JUDGE_PACKAGE
#endif
#include "dazezir.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Settings {
    bool caseSensitive;
    bool spaceSensitive;
    double absoluteTolerance; // negative when not given
    double relativeTolerance; // negative when not given
    bool tolerant() const { return absoluteTolerance >= 0 || relativeTolerance >= 0; }
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Adds the digits from p on to value (value * 10 + digit each, wrapping around beyond 64 bits); returns
// where they end. One unsigned comparison tells a digit.
const char* addDigits(const char* p, const char* end, unsigned long long& value) {
    for (; p < end; p++) {
        const unsigned digit = unsigned(static_cast<unsigned char>(*p)) - '0';
        if (digit > 9)
            break;
        value = value * 10 + digit;
    }
    return p;
}

// Reads text by the number grammar above into value, correctly rounded; false when it is not a number. With
// at most 19 digits the digits' value is exact in 64 bits; when it is below 2^53 and the power of ten is at
// most 10^22, both are exact in a double, so one multiplication or division rounds correctly. Other
// numbers go to strtod.
bool readNumber(const char* text, size_t size, double& value) {
    static const double powers[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    static const double signs[2] = {1, -1};
    const char* const end = text + size;
    // The sign taken without a branch: signs are as likely as not in many outputs.
    const char first = size > 0 ? text[0] : '\0';
    const bool negative = first == '-';
    const char* p = text + (int(negative) | int(first == '+'));
    // The digits before and after the point, as one sequence; one call of addDigits, which the compiler then
    // writes in place.
    unsigned long long digitsValue = 0;
    const char* const integerStart = p;
    const char* fractionStart = NULL;
    for (;;) {
        p = addDigits(p, end, digitsValue);
        if (fractionStart != NULL || p == end || *p != '.')
            break;
        fractionStart = ++p;
    }
    const long long digits = (p - integerStart) - (fractionStart != NULL ? 1 : 0);
    long long exponent = fractionStart != NULL ? -(p - fractionStart) : 0;
    if (digits == 0)
        return false;
    if (p < end && (*p == 'e' || *p == 'E')) {
        p++;
        const bool negativeExponent = p < end && *p == '-';
        if (p < end && (*p == '+' || *p == '-'))
            p++;
        const char* const exponentStart = p;
        long long written = 0;
        for (; p < end && isDigit(*p); p++)
            written = written < 1000000 ? written * 10 + (*p - '0') : written;
        if (p == exponentStart)
            return false;
        exponent += negativeExponent ? -written : written;
    }
    if (p != end)
        return false;
    if (digits <= 19 && digitsValue < (1ULL << 53) && exponent >= -22 && exponent <= 22) {
        const double exact = double(digitsValue);
        value = (exponent < 0 ? exact / powers[-exponent] : exact * powers[exponent]) * signs[negative];
        return true;
    }
    const std::string terminated(text, size);
    value = std::strtod(terminated.c_str(), NULL);
    return true;
}

[[noreturn]] void failFlags(const std::string& message) {
    quit(_fail, "output validator flags: " + message);
}

double toleranceValue(const std::vector<std::string>& flags, size_t& i) {
    if (i + 1 >= flags.size())
        failFlags(flags[i] + " needs a value");
    const std::string& text = flags[++i];
    double value = 0;
    if (!readNumber(text.data(), text.size(), value) || text[0] == '-')
        failFlags("the value of " + flags[i - 1] + " is not a non-negative number: '" + compress(text) + "'");
    return value;
}

Settings readSettings(const std::vector<std::string>& flags) {
    Settings settings = {false, false, -1, -1};
    bool absoluteGiven = false, relativeGiven = false, bothGiven = false;
    for (size_t i = 0; i < flags.size(); i++) {
        const std::string& flag = flags[i];
        if (flag == "case_sensitive")
            settings.caseSensitive = true;
        else if (flag == "space_change_sensitive")
            settings.spaceSensitive = true;
        else if (flag == "float_absolute_tolerance" || flag == "float_relative_tolerance" ||
                 flag == "float_tolerance") {
            const double value = toleranceValue(flags, i);
            bool& given = flag == "float_tolerance"            ? bothGiven
                          : flag == "float_absolute_tolerance" ? absoluteGiven
                                                               : relativeGiven;
            if (given)
                failFlags(flag + " is given twice");
            given = true;
            if (bothGiven && (absoluteGiven || relativeGiven))
                failFlags("float_tolerance cannot be combined with float_absolute_tolerance or "
                          "float_relative_tolerance");
            if (flag != "float_relative_tolerance")
                settings.absoluteTolerance = value;
            if (flag != "float_absolute_tolerance")
                settings.relativeTolerance = value;
        } else
            failFlags("unknown flag '" + compress(flag) + "'");
    }
    return settings;
}

char foldCase(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool sameText(const char* a, size_t aSize, const char* b, size_t bSize, bool caseSensitive) {
    if (aSize != bSize)
        return false;
    if (caseSensitive)
        return std::memcmp(a, b, aSize) == 0;
    for (size_t i = 0; i < aSize; i++)
        if (a[i] != b[i] && foldCase(a[i]) != foldCase(b[i]))
            return false;
    return true;
}

// White space made visible for a message: "\n", "\r", "\t", "\v", "\f"; a space stays a space.
std::string visible(const std::string& space) {
    std::string text;
    for (size_t i = 0; i < space.size(); i++) {
        const char* const names = "tnvfr";
        text += space[i] == ' ' ? std::string(" ") : std::string("\\") + names[space[i] - '\t'];
    }
    return text;
}

std::string tokenCount(long long n) {
    return vtos(n) + (n == 1 ? " token" : " tokens");
}

// How a pair of tokens compares.
enum Comparison { MATCH, NOT_A_NUMBER, TOO_FAR, OTHER_TEXT };

// Compares a pair of tokens; difference receives how far apart two numbers are. Nothing here builds a
// string: a mismatch is reported by reportMismatch.
Comparison compareTokens(const Settings& settings, const char* expected, size_t expectedSize,
                         const char* found, size_t foundSize, double& difference) {
    double a = 0, s = 0;
    if (settings.tolerant() && readNumber(expected, expectedSize, a)) {
        if (!readNumber(found, foundSize, s))
            return NOT_A_NUMBER;
        difference = s > a ? s - a : a - s;
        return a == s || difference <= settings.absoluteTolerance ||
                       difference <= settings.relativeTolerance * (a < 0 ? -a : a)
                   ? MATCH
                   : TOO_FAR;
    }
    return sameText(expected, expectedSize, found, foundSize, settings.caseSensitive) ? MATCH : OTHER_TEXT;
}

// Reports the nth pair of tokens as a wrong answer.
[[noreturn]] void reportMismatch(Comparison comparison, long long n, const char* expected,
                                 size_t expectedSize, const char* found, size_t foundSize,
                                 double difference) {
    const std::string e(expected, expectedSize), f(found, foundSize), nth = englishEnding(n);
    if (comparison == NOT_A_NUMBER)
        expectedButFound(_wa, e, f, "%s token is not a number", nth.c_str());
    if (comparison == TOO_FAR)
        expectedButFound(_wa, e, f, "%s token differs by %s, more than the tolerance", nth.c_str(),
                         vtos(difference).c_str());
    expectedButFound(_wa, e, f, "%s token", nth.c_str());
}

void compareSpace(const std::string& expected, const std::string& found, long long n, bool atEnd) {
    if (expected == found)
        return;
    const std::string where = !atEnd   ? "before the " + englishEnding(n) + " token"
                              : n == 0 ? std::string("in the output")
                                       : std::string("after the last token");
    expectedButFound(_wa, visible(expected), visible(found), "white space %s", where.c_str());
}

// Where the white space before a token is kept: only when it is compared.
std::string* spaceBefore(const Settings& settings, std::string& space) {
    return settings.spaceSensitive ? &space : NULL;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> flags = checkerArguments(argc, argv);
    registerDazezirCmd(argc, argv);
    const Settings settings = readSettings(flags);
    // The six white-space bytes, not only the stream's four.
    TokenScanner answer(ans, " \t\n\v\f\r"), output(ouf, " \t\n\v\f\r");
    std::string expectedSpace, foundSpace;
    const char *expected, *found;
    size_t expectedSize, foundSize;
    long long n = 0;
    while (answer.next(expected, expectedSize, spaceBefore(settings, expectedSpace))) {
        n++;
        const bool more = output.next(found, foundSize, spaceBefore(settings, foundSpace));
        if (!more)
            quitf(_wa, "the output ends after %s, the answer has more: the %s is '%s'",
                  tokenCount(n - 1).c_str(), englishEnding(n).c_str(),
                  compress(std::string(expected, expectedSize)).c_str());
        if (settings.spaceSensitive)
            compareSpace(expectedSpace, foundSpace, n, false);
        // Identical tokens match under every setting.
        if (expectedSize != foundSize || std::memcmp(expected, found, expectedSize) != 0) {
            double difference = 0;
            const Comparison comparison =
                compareTokens(settings, expected, expectedSize, found, foundSize, difference);
            if (comparison != MATCH)
                reportMismatch(comparison, n, expected, expectedSize, found, foundSize, difference);
        }
    }
    if (output.next(found, foundSize, spaceBefore(settings, foundSpace)))
        quitf(_wa, "extra tokens in the output: the %s is '%s', the answer has %s",
              englishEnding(n + 1).c_str(), compress(std::string(found, foundSize)).c_str(),
              tokenCount(n).c_str());
    if (settings.spaceSensitive)
        compareSpace(expectedSpace, foundSpace, n, true);
    quitf(_ok, "%s", tokenCount(n).c_str());
}
