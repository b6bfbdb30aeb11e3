// Unit tests of the numeric tokens: the grammars, the readers with their range checks and list forms, the
// readable bounds and the bounds hits reported to the validator.
#include <gtest/gtest.h>

#include "dazezir.h"
#include "support/child_process.h"
#include "support/temp_files.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// Runs body on a local stream of the given role, so that no global stream is touched.
ChildResult onLocalStream(TMode mode, const std::function<void(InStream&)>& body) {
    return runInChild([&] {
        InStream stream;
        stream.mode = mode;
        body(stream);
    });
}

// What a token rejection prints on the contestant output: the verdict word, the prefix and the quoted token.
std::string rejectedOnOutput(const std::string& prefix, const std::string& token) {
    return "wrong output format " + prefix + "\"" + token + "\" found\n";
}

struct AcceptedInteger {
    const char* token;
    long long value;
};

TEST(Numbers, IntegerGrammarAcceptsExactlyTheCanonicalInt64Texts) {
    const AcceptedInteger cases[] = {
        {"0", 0},
        {"7", 7},
        {"-7", -7},
        {"2147483648", 2147483648LL},
        {"999999999999999999", 999999999999999999LL},
        {"1000000000000000000", 1000000000000000000LL},
        {"-999999999999999999", -999999999999999999LL},
        {"-1000000000000000000", -1000000000000000000LL},
        {"9223372036854775807", std::numeric_limits<long long>::max()},
        {"-9223372036854775807", -std::numeric_limits<long long>::max()},
        {"-9223372036854775808", std::numeric_limits<long long>::min()},
        {"", 0},
    };
    std::string expected;
    for (const AcceptedInteger& c : cases)
        expected += std::to_string(c.value) + "\n";
    const ChildResult r = onLocalStream(_output, [&](InStream& s) {
        for (const AcceptedInteger& c : cases)
            std::printf("%lld\n", stringToLongLong(s, c.token));
    });
    EXPECT_EQ(r.exitCode, 0) << r;
    EXPECT_EQ(r.out, expected);
}

struct RejectedToken {
    std::string token;
    const char* prefix;
};

// Converts each token in its own child on the contestant output and checks the exact rejection.
void expectRejections(const std::vector<RejectedToken>& cases,
                      const std::function<void(InStream&, const std::string&)>& convert) {
    for (const RejectedToken& c : cases) {
        const ChildResult r = onLocalStream(_output, [&](InStream& s) { convert(s, c.token); });
        EXPECT_EQ(r.exitCode, 2) << "token " << c.token;
        EXPECT_EQ(r.err, rejectedOnOutput(c.prefix, c.token)) << "token " << c.token;
    }
}

TEST(Numbers, IntegerGrammarRejectsWithThePrefixOfTheCause) {
    const char* integer = "Expected integer, but ";
    const char* int64 = "Expected int64, but ";
    expectRejections(
        {
            {"-", integer},
            {"+5", integer},
            {"-0", integer},
            {"00", integer},
            {"01", integer},
            {"-01", integer},
            {"007", integer},
            {"--1", integer},
            {"1-", integer},
            {"12a", integer},
            {"1.0", integer},
            {"-0000000000000000001", integer},
            {"123456789012345678901", integer},
            {"-9223372036854775808 ", integer},
            {"9223372036854775808", int64},
            {"-9223372036854775809", int64},
            {"-9999999999999999999", int64},
            {"18446744073709551615", int64},
            {"18446744073709551616", int64}, // wraps around to 0
            {"18446744073709551617", int64}, // wraps around to 1
            {"99999999999999999999", int64},
        },
        [](InStream& s, const std::string& token) { stringToLongLong(s, token); });
}

TEST(Numbers, UnsignedGrammarAcceptsExactlyTheCanonicalUint64Texts) {
    const ChildResult r = onLocalStream(_output, [](InStream& s) {
        for (const char* token : {"0", "42", "9999999999999999999", "10000000000000000000",
                                  "18446744073709551614", "18446744073709551615", ""})
            std::printf("%llu\n", stringToUnsignedLongLong(s, token));
    });
    EXPECT_EQ(r.exitCode, 0) << r;
    EXPECT_EQ(r.out, "0\n42\n9999999999999999999\n10000000000000000000\n18446744073709551614\n"
                     "18446744073709551615\n0\n");
}

TEST(Numbers, UnsignedGrammarRejectsWithThePrefixOfTheCause) {
    const char* unsignedInteger = "Expected unsigned integer, but ";
    const char* unsigned64 = "Expected unsigned int64, but ";
    expectRejections(
        {
            {"-1", unsignedInteger},
            {"+1", unsignedInteger},
            {"-0", unsignedInteger},
            {"01", unsignedInteger},
            {"00", unsignedInteger},
            {"1e3", unsignedInteger},
            {"123456789012345678901", unsignedInteger},
            {"18446744073709551616", unsigned64},
            {"18446744073709551620", unsigned64},
            {"99999999999999999999", unsigned64},
        },
        [](InStream& s, const std::string& token) { stringToUnsignedLongLong(s, token); });
}

TEST(Numbers, LenientRealGrammarAcceptsWhatTheFormattedScanReadsWhole) {
    struct {
        const char* token;
        double value;
    } const cases[] = {
        {"1.5", 1.5},
        {"+1.5", 1.5},
        {".5", 0.5},
        {"5.", 5},
        {"007", 7},
        {"1e5", 1e5},
        {"-2.5E-3", -2.5e-3},
        {"0.1", 0.1},
        {"-0", -0.0},
        {"1e400", std::numeric_limits<double>::infinity()},
        {"-1e400", -std::numeric_limits<double>::infinity()},
    };
    std::string expected;
    for (const auto& c : cases)
        expected += format("%.17g\n", c.value);
    const ChildResult r = onLocalStream(_output, [&](InStream& s) {
        for (const auto& c : cases)
            std::printf("%.17g\n", stringToDouble(s, c.token));
    });
    EXPECT_EQ(r.exitCode, 0) << r;
    EXPECT_EQ(r.out, expected);
}

TEST(Numbers, LenientRealGrammarRejectsOtherTexts) {
    const char* real = "Expected double, but ";
    expectRejections(
        {
            {"", real},
            {"nan", real},
            {"inf", real},
            {"-inf", real},
            {"1,5", real},
            {"0x10", real},
            {"1d", real},
            {".", real},
            {"e5", real},
            {"1.2.3", real},
            {"1e5e5", real},
            {"1e5E5", real},
            {"---1", real},
            {"+++1", real},
            {"1-", real},
            {"1e5.5", real},
            {"1e+-5", real},
        },
        [](InStream& s, const std::string& token) { stringToDouble(s, token); });
}

TEST(Numbers, RejectionsOnTheInputOrAnswerBecomeFailuresNamingTheStream) {
    const std::string longToken = std::string(40, '1') + "x" + std::string(40, '2');
    const std::string shortened = std::string(30, '1') + "..." + std::string(31, '2');
    const struct {
        TMode mode;
        int exitCode;
        std::string err;
    } cases[] = {
        {_output, 2, "wrong output format Expected integer, but \"" + shortened + "\" found\n"},
        {_input, 3, "FAIL Expected integer, but \"" + shortened + "\" found ()\n"},
        {_answer, 3, "FAIL Expected integer, but \"" + shortened + "\" found ()\n"},
    };
    for (const auto& c : cases) {
        const ChildResult r = onLocalStream(c.mode, [&](InStream& s) { stringToLongLong(s, longToken); });
        EXPECT_EQ(r.exitCode, c.exitCode) << int(c.mode);
        EXPECT_EQ(r.err, c.err) << int(c.mode);
    }
}

TEST(Numbers, RealsReadWithAPointUnderACommaLocale) {
    // A locale whose decimal point is a comma, built here so that the test needs no installed locale.
    TempDir dir;
    dir.write("comma.def", "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\ngrouping 3;3\n"
                           "END LC_NUMERIC\n");
    const std::string command =
        "localedef -c -i " + dir.file("comma.def") + " " + dir.file("comma") + " >/dev/null 2>&1";
    if (std::system(command.c_str()) == -1)
        GTEST_SKIP() << "localedef cannot be run";
    const ChildResult r = onLocalStream(_output, [&dir](InStream& s) {
        setenv("LOCPATH", dir.path().c_str(), 1);
        if (std::setlocale(LC_NUMERIC, "comma") == NULL ||
            std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
            std::printf("no comma locale");
            return;
        }
        double scannedHere = 0;
        std::sscanf("1,25", "%lf", &scannedHere);
        std::printf("%s %g|", std::setlocale(LC_NUMERIC, NULL), scannedHere * 4);
        const double real = stringToDouble(s, "1.25");
        std::printf("%d %s|", real == 1.25, std::setlocale(LC_NUMERIC, NULL));
        stringToDouble(s, "1,25");
    });
    if (r.out == "no comma locale")
        GTEST_SKIP() << "no locale with a decimal comma could be made";
    EXPECT_EQ(r.out, "comma 5|1 comma|");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, rejectedOnOutput("Expected double, but ", "1,25"));
}

TEST(Numbers, IsNaNTellsBothQuietNaNsFromNumbersAndInfinities) {
    const unsigned long long nanPatterns[] = {0x7FF8000000000000ULL, 0xFFF8000000000000ULL};
    for (unsigned long long pattern : nanPatterns) {
        double value = 0;
        std::memcpy(&value, &pattern, sizeof(value));
        EXPECT_TRUE(__dazezir_isNaN(value)) << std::hex << pattern;
    }
    EXPECT_TRUE(__dazezir_isNaN(std::numeric_limits<double>::quiet_NaN()));
    for (double value : {0.0, -0.0, 1.0, -1.0, 1e300, std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(__dazezir_isNaN(value)) << value;
}

TEST(Numbers, BoundsPastSixTrailingZerosAreShownAsPowersOfTen) {
    EXPECT_EQ(toHumanReadableString(0), "0");
    EXPECT_EQ(toHumanReadableString(1000000), "1000000");
    EXPECT_EQ(toHumanReadableString(10000000), "10^7");
    EXPECT_EQ(toHumanReadableString(1000000000), "10^9");
    EXPECT_EQ(toHumanReadableString(-1000000000), "-10^9");
    EXPECT_EQ(toHumanReadableString(200000000), "2*10^8");
    EXPECT_EQ(toHumanReadableString(-200000000), "-2*10^8");
    EXPECT_EQ(toHumanReadableString(1000000007), "1000000007");
    EXPECT_EQ(toHumanReadableString(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(toHumanReadableString(120000000LL), "12*10^7");
    EXPECT_EQ(toHumanReadableString(1000000000000000000LL), "10^18");
    EXPECT_EQ(toHumanReadableString(-9000000000000000000LL), "-9*10^18");
    EXPECT_EQ(toHumanReadableString(std::numeric_limits<long long>::min()), "-9223372036854775808");
    EXPECT_EQ(toHumanReadableString(10000000000000000000ULL), "10^19");
    EXPECT_EQ(toHumanReadableString(18000000000000000000ULL), "18*10^18");
    EXPECT_EQ(toHumanReadableString(std::numeric_limits<unsigned long long>::max()), "18446744073709551615");
}

} // namespace
