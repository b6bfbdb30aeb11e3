// Unit tests of the pure number parsing: tables of tokens in, a value or the reason out, in this process.
#include <gtest/gtest.h>

#include "dazezir.h"

#include <limits>
#include <string>

namespace {

using dazezir::NumberParse;

struct IntegerCase {
    std::string text;
    NumberParse outcome;
    long long value; // when parsed
};

// Each row's outcome is compared on its own; the value is checked only when the row expects
// NUMBER_PARSED. Shape faults (sign forms, leading zeros, non-digits, 21 or more digits) give
// NUMBER_NOT_INTEGER, while texts of at most 20 digits that lie outside int64 give
// NUMBER_NOT_INT64. For example, "123456789012345678901" has 21 digits and is refused for its
// shape before its size is weighed. An empty token parses as 0.
TEST(NumberParsing, IntegerGrammarGivesTheValueOrTheReason) {
    // The minimum is written as -maxLong - 1 because 9223372036854775808 is too large for a long
    // long literal, so negating that literal cannot express the minimum.
    const long long maxLong = std::numeric_limits<long long>::max();
    const IntegerCase cases[] = {
        {"0", dazezir::NUMBER_PARSED, 0},
        {"-7", dazezir::NUMBER_PARSED, -7},
        {"12345678", dazezir::NUMBER_PARSED, 12345678},
        {"123456789012345678", dazezir::NUMBER_PARSED, 123456789012345678LL},
        {"9223372036854775807", dazezir::NUMBER_PARSED, maxLong},
        {"-9223372036854775808", dazezir::NUMBER_PARSED, -maxLong - 1},
        {"", dazezir::NUMBER_PARSED, 0},
        {"-", dazezir::NUMBER_NOT_INTEGER, 0},
        {"-0", dazezir::NUMBER_NOT_INTEGER, 0},
        {"007", dazezir::NUMBER_NOT_INTEGER, 0},
        {"+5", dazezir::NUMBER_NOT_INTEGER, 0},
        {"1234567:", dazezir::NUMBER_NOT_INTEGER, 0},
        {"12345678/", dazezir::NUMBER_NOT_INTEGER, 0},
        {"123456789012345678901", dazezir::NUMBER_NOT_INTEGER, 0},
        {"9223372036854775808", dazezir::NUMBER_NOT_INT64, 0},
        {"-9223372036854775809", dazezir::NUMBER_NOT_INT64, 0},
        {"18446744073709551616", dazezir::NUMBER_NOT_INT64, 0},
    };
    for (const IntegerCase& c : cases) {
        // Seeded with 99 so that a parse which reports success without storing anything is caught
        // by the rows that expect 0.
        long long value = 99;
        // Streaming the token into the assertion names the failing row of the table.
        EXPECT_EQ(dazezir::parseInteger(c.text, value), c.outcome) << c.text;
        if (c.outcome == dazezir::NUMBER_PARSED) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

// The 32-bit reader applies the integer grammar first. A shape fault therefore stays
// NUMBER_NOT_INTEGER, and a text beyond int64 stays NUMBER_NOT_INT64 even though it is also beyond
// int32. Only values that fit int64 but not int32 give NUMBER_NOT_INT32.
TEST(NumberParsing, Int32GrammarRejectsWhatIsBeyond32BitsAfterTheIntegerGrammar) {
    const IntegerCase cases[] = {
        {"2147483647", dazezir::NUMBER_PARSED, 2147483647},
        {"-2147483648", dazezir::NUMBER_PARSED, -2147483647LL - 1},
        {"2147483648", dazezir::NUMBER_NOT_INT32, 0},
        {"-2147483649", dazezir::NUMBER_NOT_INT32, 0},
        {"9223372036854775808", dazezir::NUMBER_NOT_INT64, 0},
        {"01", dazezir::NUMBER_NOT_INTEGER, 0},
    };
    for (const IntegerCase& c : cases) {
        int value = 99;
        EXPECT_EQ(dazezir::parseInt(c.text, value), c.outcome) << c.text;
        if (c.outcome == dazezir::NUMBER_PARSED) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

// Every 20-digit text up to 18446744073709551615 parses, and the 20-digit texts above it give
// NUMBER_NOT_UINT64. A sign, a leading zero, a 21st digit or a stray character gives
// NUMBER_NOT_UNSIGNED.
TEST(NumberParsing, UnsignedGrammarGivesTheValueOrTheReason) {
    // An unnamed row type is used here because the expected value must be an unsigned long long to
    // hold the largest case.
    const struct {
        std::string text;
        NumberParse outcome;
        unsigned long long value;
    } cases[] = {
        {"0", dazezir::NUMBER_PARSED, 0},
        {"18446744073709551615", dazezir::NUMBER_PARSED, std::numeric_limits<unsigned long long>::max()},
        {"10000000000000000000", dazezir::NUMBER_PARSED, 10000000000000000000ULL},
        {"18446744073709551616", dazezir::NUMBER_NOT_UINT64, 0},
        {"99999999999999999999", dazezir::NUMBER_NOT_UINT64, 0},
        {"-1", dazezir::NUMBER_NOT_UNSIGNED, 0},
        {"01", dazezir::NUMBER_NOT_UNSIGNED, 0},
        {"123456789012345678901", dazezir::NUMBER_NOT_UNSIGNED, 0},
        {"1234567890x", dazezir::NUMBER_NOT_UNSIGNED, 0},
    };
    for (const auto& c : cases) {
        unsigned long long value = 99;
        EXPECT_EQ(dazezir::parseUnsigned(c.text, value), c.outcome) << c.text;
        if (c.outcome == dazezir::NUMBER_PARSED) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

struct RealCase {
    std::string text;
    NumberParse outcome;
    double value;
};

// The lenient grammar takes a plus sign, a bare leading point, leading zeros, exponents and digit
// strings longer than any integer type. It refuses an empty or sign-only text, a second point or
// exponent, words such as nan, a comma, a minus inside the number and an exponent with no digits
// after it.
TEST(NumberParsing, LenientRealGrammarGivesTheScannedValueOrTheReason) {
    const RealCase cases[] = {
        {"0.1", dazezir::NUMBER_PARSED, 0.1},
        {"-2.5", dazezir::NUMBER_PARSED, -2.5},
        {"1e3", dazezir::NUMBER_PARSED, 1000},
        {"+.5", dazezir::NUMBER_PARSED, 0.5},
        {"007", dazezir::NUMBER_PARSED, 7},
        {"12345678901234567890123", dazezir::NUMBER_PARSED, 12345678901234567890123.0},
        {"", dazezir::NUMBER_NOT_REAL, 0},
        {"-", dazezir::NUMBER_NOT_REAL, 0},
        {"1.2.3", dazezir::NUMBER_NOT_REAL, 0},
        {"1e2e3", dazezir::NUMBER_NOT_REAL, 0},
        {"nan", dazezir::NUMBER_NOT_REAL, 0},
        {"1,5", dazezir::NUMBER_NOT_REAL, 0},
        {"1-2", dazezir::NUMBER_NOT_REAL, 0},
        {"1e", dazezir::NUMBER_NOT_REAL, 0},
        {"-1e+", dazezir::NUMBER_NOT_REAL, 0},
        {"1.e", dazezir::NUMBER_NOT_REAL, 0},
    };
    for (const RealCase& c : cases) {
        double value = 99;
        // EXPECT_EQ on doubles is an exact comparison, so each parsed value must round to the same
        // double as the compiler's literal in the table.
        EXPECT_EQ(dazezir::parseReal(c.text, value), c.outcome) << c.text;
        if (c.outcome == dazezir::NUMBER_PARSED) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

// The arguments 1 and 3 bound the count of digits after the point. "7" has no point and so 0
// digits, below 1, and "1.2345" has 4, above 3; both give NUMBER_WRONG_AFTER_POINT. "-0.00" is
// refused as a redundant minus. A 302-digit integer part is refused with the lenient reason
// NUMBER_NOT_REAL, not with a strict-form reason.
TEST(NumberParsing, StrictRealGrammarChecksFormDigitCountValueAndSign) {
    const RealCase cases[] = {
        {"0.25", dazezir::NUMBER_PARSED, 0.25},
        {"-3.5", dazezir::NUMBER_PARSED, -3.5},
        {"10.00", dazezir::NUMBER_PARSED, 10},
        {"1.", dazezir::NUMBER_NOT_STRICT_REAL, 0},
        {".5", dazezir::NUMBER_NOT_STRICT_REAL, 0},
        {"+1.0", dazezir::NUMBER_NOT_STRICT_REAL, 0},
        {"1e5", dazezir::NUMBER_NOT_STRICT_REAL, 0},
        {"01.5", dazezir::NUMBER_NOT_STRICT_REAL, 0},
        {"-", dazezir::NUMBER_NOT_STRICT_REAL, 0},
        {"7", dazezir::NUMBER_WRONG_AFTER_POINT, 0},
        {"1.2345", dazezir::NUMBER_WRONG_AFTER_POINT, 0},
        {"-0.00", dazezir::NUMBER_REDUNDANT_MINUS, 0},
        {"1" + std::string(301, '0') + ".0", dazezir::NUMBER_NOT_REAL, 0},
    };
    for (const RealCase& c : cases) {
        double value = 99;
        EXPECT_EQ(dazezir::parseStrictReal(c.text, 1, 3, value), c.outcome) << c.text;
        if (c.outcome == dazezir::NUMBER_PARSED) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    double value = 99;
    // With both digit counts 0, a token without a point is in strict form and parses.
    EXPECT_EQ(dazezir::parseStrictReal("7", 0, 0, value), dazezir::NUMBER_PARSED);
    EXPECT_EQ(value, 7);
}

} // namespace
