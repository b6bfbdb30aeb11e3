// Unit tests of the expected-but-found verdicts: the text of each value type and the verdict itself for
// integers, which earlier had no member of the family.
#include <gtest/gtest.h>

#include "dazezir.h"
#include "support/child_process.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace {

// Booleans are written as words and a plain char as the character itself. Signed and unsigned
// chars are written as numbers, and a null C string as empty text.
TEST(Points, ExpectedButFoundTextOfEveryValueType) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(expectedButFoundText(true), "true");
    EXPECT_EQ(expectedButFoundText(false), "false");
    EXPECT_EQ(expectedButFoundText('Y'), "Y");
    EXPECT_EQ(expectedButFoundText((signed char)-5), "-5");
    EXPECT_EQ(expectedButFoundText((unsigned char)200), "200");
    EXPECT_EQ(expectedButFoundText((short)-32768), "-32768");
    EXPECT_EQ(expectedButFoundText((unsigned short)65535), "65535");
    EXPECT_EQ(expectedButFoundText(INT_MIN), "-2147483648");
    EXPECT_EQ(expectedButFoundText(UINT_MAX), "4294967295");
    EXPECT_EQ(expectedButFoundText(-7L), "-7");
    EXPECT_EQ(expectedButFoundText(7UL), "7");
    EXPECT_EQ(expectedButFoundText(LLONG_MIN), "-9223372036854775808");
    EXPECT_EQ(expectedButFoundText(ULLONG_MAX), "18446744073709551615");
    EXPECT_EQ(expectedButFoundText(std::int64_t(-1)), "-1");
    EXPECT_EQ(expectedButFoundText(size_t(42)), "42");
    EXPECT_EQ(expectedButFoundText(std::string("abc")), "abc");
    EXPECT_EQ(expectedButFoundText("abc"), "abc");
    EXPECT_EQ(expectedButFoundText((const char*)NULL), "");

    // The cases pin the fixed form: 0.25 gives 0.250, 0.1 gives 0.10 and 2.0 gives 2.0. Values the
    // fixed form would show as zero, like 1.5e-20, switch to exponent form. Values too long to
    // quote whole, like 1e300, also switch, while 1e50 at 53 characters stays fixed.
    const struct {
        double value;
        const char* text;
    } reals[] = {
        {1.5, "1.50"}, // the fixed form as it always was
        {2.0, "2.0"},
        {0.25, "0.250"},
        {-1, "-1.0"},
        {0.1, "0.10"},
        {1e-12, "0.0000000000010"},
        {123456789.125, "123456789.1250"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {inf, "inf"}, // non-finite values written plainly
        {-inf, "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {-std::numeric_limits<double>::quiet_NaN(), "nan"},
        {1.5e-20, "1.5e-20"}, // shown as zero by the fixed form
        {-4e-13, "-4e-13"},
        {1e300, "1e+300"}, // too long to quote whole
        {-1.25e100, "-1.25e+100"},
        {1e50, "100000000000000007629769841091887003294964970946560.0"}, // 53 characters: still fixed
    };
    for (const auto& c : reals)
        EXPECT_EQ(expectedButFoundText(c.value), c.text) << c.value;
    // float and long double take the same forms as double, including the plain -inf.
    EXPECT_EQ(expectedButFoundText(1.5f), "1.50");
    EXPECT_EQ(expectedButFoundText((long double)0.25), "0.250");
    EXPECT_EQ(expectedButFoundText(-std::numeric_limits<long double>::infinity()), "-inf");
}

// A format and its arguments, when given, become a prefix followed by a colon, as in "the last
// value: expected". Without them the text starts at expected.
TEST(Points, ExpectedButFoundTakesIntegersAndBooleans) {
    const struct {
        std::function<void()> body;
        int exitCode;
        const char* err;
    } cases[] = {
        {[] { expectedButFound(_wa, 10, 20); }, 1, "wrong answer expected '10', but found '20'\n"},
        {[] { expectedButFound(_wa, 3ULL, 18446744073709551615ULL, "the %s value", "last"); }, 1,
         "wrong answer the last value: expected '3', but found '18446744073709551615'\n"},
        {[] { expectedButFound(_pe, true, false); }, 2,
         "wrong output format expected 'true', but found 'false'\n"},
        {[] { expectedButFound(_wa, std::numeric_limits<double>::infinity(), 2.0, "x"); }, 1,
         "wrong answer x: expected 'inf', but found '2.0'\n"},
        {[] { expectedButFound(_wa, 'Y', 'N'); }, 1, "wrong answer expected 'Y', but found 'N'\n"},
        {[] { expectedButFound(_fail, (short)1, (short)2); }, 3, "FAIL expected '1', but found '2'\n"},
    };
    for (const auto& c : cases) {
        const ChildResult r = runInChild([&] {
            // ouf is put in _output mode before each body. In that mode _wa, _pe and _fail exit
            // here with 1, 2 and 3.
            ouf.mode = _output;
            c.body();
        });
        // The texts show _pe worded as wrong output format and _fail as FAIL.
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.err;
    }
}

} // namespace
