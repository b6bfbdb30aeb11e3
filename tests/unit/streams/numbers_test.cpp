// Unit tests of the numeric tokens: the grammars, the readers with their range checks and list forms, the
// readable bounds and the bounds hits reported to the validator.
#include <gtest/gtest.h>

#include "dazezir.h"
#include "stream_sources.h"
#include "support/child_process.h"
#include "support/temp_files.h"

#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Runs body on a local stream of the given role, so that no global stream is touched.
ChildResult onLocalStream(TMode mode, const std::function<void(InStream&)>& body) {
    // The body runs through runInChild, which returns the exit code, standard output and error
    // output in a ChildResult. A rejection that ends the process is therefore checked from outside
    // it.
    return runInChild([&] {
        InStream stream;
        // The role decides the verdict of a rejection. The tests below expect exit 2 with "wrong
        // output format" for _output, and exit 3 with FAIL for _input and _answer.
        stream.mode = mode;
        body(stream);
    });
}

// What a token rejection prints on the contestant output: the verdict word, the prefix and the quoted token.
std::string rejectedOnOutput(const std::string& prefix, const std::string& token) {
    // For example, prefix "Expected integer, but " and token "+5" give: wrong output format
    // Expected integer, but "+5" found, followed by a newline.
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
    // The expected text is made by std::to_string from the table, so every accepted token must
    // print back as exactly its own value. The empty token prints 0.
    std::string expected;
    for (const AcceptedInteger& c : cases)
        expected += std::to_string(c.value) + "\n";
    // All tokens are converted in one child, so a wrongful rejection shows up as a nonzero exit
    // and truncated output.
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
    // Each token needs its own child because the first rejection ends the process.
    for (const RejectedToken& c : cases) {
        const ChildResult r = onLocalStream(_output, [&](InStream& s) { convert(s, c.token); });
        EXPECT_EQ(r.exitCode, 2) << "token " << c.token;
        EXPECT_EQ(r.err, rejectedOnOutput(c.prefix, c.token)) << "token " << c.token;
    }
}

// The prefix tells the cause apart: shape faults say "integer" and values outside int64 say
// "int64". "-0000000000000000001" is a shape fault because of its leading zeros.
// "-9223372036854775808 " is one because the trailing space is part of the token handed to
// stringToLongLong.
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

// Digits are taken several at a time: a character just outside the digits (':' and '/') is caught at every
// position of tokens whose digits end inside a group, at its end and past it, signed or not.
TEST(Numbers, IntegerGrammarChecksTheCharacterAtEveryPosition) {
    std::vector<RejectedToken> cases;
    std::string expected;
    std::vector<std::string> accepted;
    // Each digit string is tried unsigned and with a minus, and every accepted form goes into both
    // the read-back list and the expected output.
    for (const char* digits : {"1234567", "12345678", "123456789", "1234567890123456", "12345678901234567"}) {
        for (const std::string sign : {"", "-"}) {
            const std::string token = sign + digits;
            accepted.push_back(token);
            expected += token + "\n";
            // i starts after the sign, so only digits are spoiled. For example, "1234567" yields 7
            // positions times 2 characters, or 14 rejected tokens.
            for (size_t i = sign.size(); i < token.size(); i++)
                for (char bad : {':', '/'}) {
                    std::string spoiled = token;
                    spoiled[i] = bad;
                    cases.push_back({spoiled, "Expected integer, but "});
                }
        }
    }
    // The unspoiled tokens are read in one child first, to show that each passes before its
    // spoiled forms are checked to fail.
    const ChildResult r = onLocalStream(_output, [&](InStream& s) {
        for (const std::string& token : accepted)
            std::printf("%lld\n", stringToLongLong(s, token));
    });
    EXPECT_EQ(r.exitCode, 0) << r;
    EXPECT_EQ(r.out, expected);
    expectRejections(cases, [](InStream& s, const std::string& token) { stringToLongLong(s, token); });
}

// The accepted texts straddle the 19-to-20-digit step and the top of uint64. As in the signed
// grammar, the empty token reads as 0.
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

// Shape faults say "unsigned integer" and 20-digit texts above the maximum say "unsigned int64".
// The 21-digit token is a shape fault.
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

// Each value is printed with %.17g on both sides, so the read must give the very double the
// compiler makes from the literal. "-0" must print as -0, and 1e400 must overflow to an infinity
// of the right sign.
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
        {"1.e5", 1e5},
        {"+.5e+1", 5},
        {"-5.E-0", -5},
    };
    std::string expected;
    for (const auto& c : cases)
        expected += format("%.17g\n", c.value);
    // All accepted tokens are converted in one child; a wrongful rejection would end it with a
    // nonzero exit and a shorter output.
    const ChildResult r = onLocalStream(_output, [&](InStream& s) {
        for (const auto& c : cases)
            std::printf("%.17g\n", stringToDouble(s, c.token));
    });
    EXPECT_EQ(r.exitCode, 0) << r;
    EXPECT_EQ(r.out, expected);
}

TEST(Numbers, LenientRealGrammarRejectsOtherTexts) {
    const char* real = "Expected double, but ";
    // Every token is refused with the same "Expected double" prefix, whatever the cause. Each runs
    // in its own child because the rejection ends the process.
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
            // A dangling exponent, which some C libraries read as the number before the 'e'.
            {"1e", real},
            {"1e-", real},
            {"1e+", real},
            {"1.e", real},
            {"-1e", real},
            {".5E", real},
            {"1E-", real},
            {"+", real},
            {"-.", real},
            {"+e1", real},
        },
        [](InStream& s, const std::string& token) { stringToDouble(s, token); });
}

// The commonest real tokens are read without the formatted scan: every value must be the scan's own, bit
// for bit, in every rounding mode, near the limits of the exact reading (19 digits, 2^53) and past them, by
// the lenient and by the strict reader.
TEST(Numbers, RealsReadBitForBitAsTheFormattedScanInEveryRoundingMode) {
    // The fixed tokens sit at the named limits. 9007199254740992 is 2^53, and its neighbour
    // 9007199254740993 has no exact double. There are 19- and 20-digit integers, fractions far
    // below one, a run of leading zeros, and points at either end.
    std::vector<std::string> tokens = {"0",
                                       "-0",
                                       "-0.0",
                                       "0.1",
                                       "-0.1",
                                       "0.3",
                                       "123456.789012",
                                       "9007199254740992",
                                       "9007199254740993",
                                       "-9007199254740993",
                                       "900719925474099.2",
                                       "900719925474099.3",
                                       "0.9007199254740993",
                                       "1234567890123456789",
                                       "12345678901234567890",
                                       "0.0000000000000000001",
                                       "0.00000000000000000001",
                                       "000000000000000001.5",
                                       "5.",
                                       ".5",
                                       "-.5"};
    // A fixed seed gives the same 20000 tokens on every run, so a failure repeats.
    std::mt19937_64 random(20240613);
    for (int i = 0; i < 20000; i++) {
        // Between 1 and 20 digits, with a minus on about half the tokens.
        const size_t digits = 1 + random() % 20;
        std::string token = random() % 2 == 0 ? "-" : "";
        for (size_t d = 0; d < digits; d++)
            token += char('0' + random() % 10);
        // Three tokens in four get a point, inserted at any place from just after the sign to the
        // end. For example, with 3 digits the token "-123" takes it at index 1 to 4, giving
        // "-.123" up to "-123.".
        if (random() % 4 != 0)
            token.insert(token.size() - digits + random() % (digits + 1), ".");
        tokens.push_back(token);
    }
    // The tokens in strict form (no leading zero, no point at either end, no negative zero) are read with
    // readStrictReal as well, from one strict stream.
    std::vector<std::string> strictTokens;
    std::string strictText;
    for (const std::string& token : tokens) {
        // first is the index just past an optional minus; the conditions below are read from it.
        const size_t first = token[0] == '-' ? 1 : 0;
        const size_t point = token.find('.');
        const bool zero = token.find_first_of("123456789") == std::string::npos;
        // The filter keeps tokens that have a digit after the sign and no point at either end. A
        // leading zero is allowed only before the point, so "0.5" stays and "05" goes. Negative
        // zero and a second point are also dropped.
        if (token.size() > first && token[first] != '.' && token.back() != '.' &&
            !(token[first] == '0' && first + 1 < token.size() && token[first + 1] != '.') &&
            !(first == 1 && zero) &&
            (point == std::string::npos || token.find('.', point + 1) == std::string::npos)) {
            strictTokens.push_back(token);
            strictText += (strictText.empty() ? "" : " ") + token;
        }
    }
    // Guards that the filter leaves enough strict tokens for the second pass to mean something.
    ASSERT_GT(strictTokens.size(), 5000u);
    const ChildResult r = onLocalStream(_output, [&](InStream& s) {
        // Each rounding mode is set inside the child, and both the reference scan and the reads
        // below run under it.
        for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
            std::fesetround(mode);
            InStream base;
            base.strict = true;
            // The strict tokens are joined by single spaces into one strict stream, so each read
            // below must be followed by exactly one readSpace except after the last.
            InStream strict(base, strictText);
            int differences = 0;
            for (int form = 0; form < 2; form++)
                for (const std::string& token : form == 0 ? tokens : strictTokens) {
                    double scanned = 0;
                    // sscanf under the current rounding mode gives the reference value for the
                    // token.
                    std::sscanf(token.c_str(), "%lf", &scanned);
                    double read = 0;
                    if (form == 0) {
                        read = stringToDouble(s, token);
                    } else {
                        // Bounds of ±1e300 and 0 to 20 digits after the point admit every strict
                        // token, since none has more than 20 digits. Only the bits of the value
                        // are then under test.
                        read = strict.readStrictReal(-1e300, 1e300, 0, 20);
                        if (!strict.eof())
                            strict.readSpace();
                    }
                    // memcmp compares bits, so 0 and -0 count as different. Only the first three
                    // differing tokens of a mode are printed, but all are counted.
                    if (std::memcmp(&read, &scanned, sizeof(double)) != 0 && differences++ < 3)
                        std::printf("%s ", token.c_str());
                }
            std::printf("%d|", differences);
        }
    });
    EXPECT_EQ(r.exitCode, 0) << r;
    // One zero count per rounding mode: to nearest, upward, downward and toward zero.
    EXPECT_EQ(r.out, "0|0|0|0|");
}

TEST(Numbers, RejectionsOnTheInputOrAnswerBecomeFailuresNamingTheStream) {
    // The 81-character token is shortened in the message to its first 30 characters, "..." and its
    // last 31, so 40 ones, x and 40 twos show as 30 ones, ..., 31 twos.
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
    // The same rejection becomes exit 2 on the contestant output and exit 3 FAIL on the input and
    // answer. The latter end with the stream's name in parentheses, empty for a local stream.
    for (const auto& c : cases) {
        const ChildResult r = onLocalStream(c.mode, [&](InStream& s) { stringToLongLong(s, longToken); });
        EXPECT_EQ(r.exitCode, c.exitCode) << int(c.mode);
        EXPECT_EQ(r.err, c.err) << int(c.mode);
    }
}

TEST(Numbers, RealsReadWithAPointUnderACommaLocale) {
    // A locale whose decimal point is a comma, built here so that the test needs no installed locale.
    TempDir dir;
    // The locale source defines only LC_NUMERIC, with ',' as the decimal point and '.' as the
    // thousands separator.
    dir.write("comma.def", "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\ngrouping 3;3\n"
                           "END LC_NUMERIC\n");
    const std::string command =
        "localedef -c -i " + dir.file("comma.def") + " " + dir.file("comma") + " >/dev/null 2>&1";
    // system returns -1 only when no shell can be started. A failing localedef is caught below
    // instead, when setlocale cannot load the result.
    if (std::system(command.c_str()) == -1)
        GTEST_SKIP() << "localedef cannot be run";
    const ChildResult r = onLocalStream(_output, [&dir](InStream& s) {
        // LOCPATH lets setlocale find "comma" in the temporary directory. Both are set in the
        // child, so the test process keeps its own locale.
        setenv("LOCPATH", dir.path().c_str(), 1);
        if (std::setlocale(LC_NUMERIC, "comma") == NULL ||
            std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
            std::printf("no comma locale");
            return;
        }
        // Scanning "1,25" as 1.25 (times 4 gives 5) shows the comma locale is really in force
        // before the reader is tried.
        double scannedHere = 0;
        std::sscanf("1,25", "%lf", &scannedHere);
        std::printf("%s %g|", std::setlocale(LC_NUMERIC, NULL), scannedHere * 4);
        // The reader still takes '.' as the point under this locale, and the locale is printed
        // again to show the read left it in place.
        const double real = stringToDouble(s, "1.25");
        std::printf("%d %s|", real == 1.25, std::setlocale(LC_NUMERIC, NULL));
        // The comma form is then rejected with exit 2, which ends the child.
        stringToDouble(s, "1,25");
    });
    // The body prints this exact text when the locale could not be made or lacks a comma point.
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
        // memcpy puts the exact bit pattern into the double, whereas converting the integer would
        // produce an ordinary number.
        std::memcpy(&value, &pattern, sizeof(value));
        EXPECT_TRUE(__dazezir_isNaN(value)) << std::hex << pattern;
    }
    EXPECT_TRUE(__dazezir_isNaN(std::numeric_limits<double>::quiet_NaN()));
    // Zeros of both signs, finite values and both infinities must all be told apart from NaN.
    for (double value : {0.0, -0.0, 1.0, -1.0, 1e300, std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(__dazezir_isNaN(value)) << value;
}

// A bound turns into a power of ten only past six trailing zeros: 1000000 stays plain, and
// 10000000 becomes 10^7. The digits before the zeros are kept as the factor, so 120000000 shows as
// 12*10^7 and 18000000000000000000 as 18*10^18. Values without such a run of zeros, like both
// 64-bit extremes, stay plain.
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

// Runs body on a stream over content with the given rules and role (a local stream: the globals stay as
// they are).
ChildResult onText(const std::string& content, bool strict, TMode mode,
                   const std::function<void(InStream&)>& body) {
    // Like onLocalStream, but the stream reads content and takes its strictness and role from
    // base.
    return runInChild([&] {
        InStream base;
        base.strict = strict;
        base.mode = mode;
        InStream stream(base, content);
        body(stream);
    });
}

// On a lenient stream, white space of any kind separates tokens. readInteger narrows like readInt,
// and readReal and readDouble accept the lenient real forms. readStrictReal with bounds -1..1 and
// 1 or 2 digits reads "-0.25". seekEof gives 1 once only white space, or nothing, is left.
TEST(Numbers, ReadersReturnTheValueOfEachToken) {
    const ChildResult r =
        onText(" 2147483647\n-2147483648 -9223372036854775808\t18446744073709551615 +1.5 .5 "
               "1e5 -0.25 7",
               false, _output, [](InStream& s) {
                   // One read per statement: the order of evaluation of call arguments is unspecified.
                   std::printf("%d ", s.readInt());
                   std::printf("%d ", s.readInteger());
                   std::printf("%lld ", s.readLong());
                   std::printf("%llu ", s.readUnsignedLong());
                   std::printf("%g ", s.readReal());
                   std::printf("%g ", s.readDouble());
                   std::printf("%g ", s.readReal());
                   std::printf("%g ", s.readStrictReal(-1, 1, 1, 2));
                   std::printf("%d|", s.readInt());
                   std::printf("%d", s.seekEof());
               });
    EXPECT_EQ(r.exitCode, 0) << r;
    EXPECT_EQ(r.out,
              "2147483647 -2147483648 -9223372036854775808 18446744073709551615 1.5 0.5 100000 -0.25 7|1");
}

// Reads one integer, then prints its value, the token kept in the scratch buffer, the line of the read and
// every character after it with the line the reader counts: what was taken, what was given back and in which
// order.
void readIntegerAndRest(InStream& s, bool int32, int tokenLengthLimit) {
    // The limit is set before the read, so it applies to the token being read.
    s.tokenLengthLimit = tokenLengthLimit;
    const long long value = int32 ? s.readInt() : s.readLong();
    // The value, the token kept in scratchToken and lastReadLine show what was taken.
    std::printf("%lld [%s] line %d rest", value, s.scratchToken.c_str(), s.lastReadLine);
    // Every remaining character is printed as its code and the reader's line at that moment. For
    // example, after "0\r\n" the output is 13@1 10@2: the line count moves on only once the '\n'
    // is taken.
    for (int c = s.nextChar(); c != EOF_CHAR; c = s.nextChar())
        std::printf(" %d@%d", c, s.reader->getLine());
}

// Standard input takes integer tokens one getc at a time and a named file from its buffer; both read every
// token shape alike: plain integers valued on the way, the longest ones and the rejected ones by the
// grammar, tokens that go on past the digits by the token reader after a give-back.
TEST(Numbers, IntegerReadersTakeEveryTokenShapeAlikeFromFileAndStandardInput) {
    const struct {
        std::string content;
        bool strict;
        bool int32;
        int tokenLengthLimit;
        std::string out; // the standard output, or the rejection when exitCode is 2
        int exitCode;
    } cases[] = {
        {"123 45", true, false, 100, "123 [123] line 1 rest 32@1 52@1 53@1", 0},
        {"-2147483648\n7", true, true, 100, "-2147483648 [-2147483648] line 1 rest 10@2 55@2", 0},
        {"0\r\n", true, false, 100, "0 [0] line 1 rest 13@1 10@2", 0},
        {"\n\t 42\n", false, false, 100, "42 [42] line 2 rest 10@3", 0},
        {"999999999999999999 1", true, false, 100,
         "999999999999999999 [999999999999999999] line 1 rest 32@1 49@1", 0},
        {"-9223372036854775808", true, false, 100, "-9223372036854775808 [-9223372036854775808] line 1 rest",
         0},
        {"9223372036854775807\n", false, false, 100,
         "9223372036854775807 [9223372036854775807] line 1 rest 10@2", 0},
        {"1234567", false, false, 7, "1234567 [1234567] line 1 rest", 0},
        {"2147483648", true, true, 100, "Expected int32, but \"2147483648\" found", 2},
        {"-0 1", true, false, 100, "Expected integer, but \"-0\" found", 2},
        {"007\n", false, false, 100, "Expected integer, but \"007\" found", 2},
        {"- 1", false, false, 100, "Expected integer, but \"-\" found", 2},
        {"99999999999999999999", true, false, 100, "Expected int64, but \"99999999999999999999\" found", 2},
        {"123456789012345678901 ", true, false, 100, "Expected integer, but \"123456789012345678901\" found",
         2},
        {"12a 5", true, false, 100, "Expected integer, but \"12a\" found", 2},
        {"-1-2\n", false, false, 100, "Expected integer, but \"-1-2\" found", 2},
        {"12\x01", true, false, 100, "Expected integer, but \"12\x01\" found", 2},
        {"1234567", false, false, 6, "Length of token exceeds 6, token is '1234567...'", 2},
        {" 5", true, false, 100, "Unexpected white-space - token expected", 2},
        {"\n5", true, false, 100, "Unexpected white-space - token expected", 2},
        {"", true, false, 100, "Unexpected end of file - token expected", 2},
        {" \n ", false, true, 100, "Unexpected end of file - int32 expected", 2},
    };
    // Every case runs on each of three sources, and the results must not depend on the source.
    const StreamRunner runner;
    for (const auto& c : cases) {
        for (Source source : {Source::File, Source::Stdin, Source::StdinInBlocks}) {
            const ChildResult r = runner.run(source, c.content, _output, c.strict, [&](InStream& s) {
                readIntegerAndRest(s, c.int32, c.tokenLengthLimit);
            });
            EXPECT_EQ(r.exitCode, c.exitCode) << sourceName(source) << " " << c.content << r;
            // On success the standard output is compared; on a rejection the error output is
            // compared with the verdict prefix and newline added.
            EXPECT_EQ(c.exitCode == 0 ? r.out : r.err,
                      c.exitCode == 0 ? c.out : "wrong output format " + c.out + "\n")
                << sourceName(source) << " " << c.content;
        }
    }
}

// A byte 0xFF is an ordinary character on every source, standard input's fast integer path included: it
// belongs to the token, which is then no integer, and a token ended by white space is still valued.
TEST(Numbers, ByteFFInsideAnIntegerTokenIsPartOfTheToken) {
    const StreamRunner runner;
    for (Source source : kAllSources) {
        // The literal is split so that the hex escape ends at \xFF; written as one, "\xFF3" would
        // run the 3 into the escape.
        const ChildResult r = runner.run(source,
                                         "12\xFF"
                                         "3",
                                         _output, true, [](InStream& s) { s.readInt(); });
        EXPECT_EQ(r.exitCode, 2) << sourceName(source) << r;
        const std::string expected = "wrong output format Expected integer, but \"12\xFF"
                                     "3\"";
        // Only the start of the message is compared, up to and including the token's closing
        // quote.
        EXPECT_EQ(r.err.substr(0, expected.size()), expected) << sourceName(source) << r;
        // Here a space ends the token, so 12 is read. The next characters are the space (32), the
        // 0xFF byte (returned as -1) and '3' (51). The byte therefore does not end the input.
        const ChildResult word = runner.run(source,
                                            "12 \xFF"
                                            "3",
                                            _output, true, [](InStream& s) {
                                                std::printf("[%d]", s.readInt());
                                                std::printf(" %d", s.nextChar());
                                                std::printf(" %d", s.nextChar());
                                                std::printf(" %d", s.nextChar());
                                            });
        EXPECT_EQ(word.out, "[12] 32 -1 51") << sourceName(source) << word;
    }
}

// A named case: the text, the read to run on it, and the expected exit code and error output.
struct ReaderCase {
    const char* name;
    std::string content;
    std::function<void(InStream&)> read;
    int exitCode;
    std::string err;
};

// Each case runs in its own child over its content, with the given strictness and role.
void expectReaderResults(const std::vector<ReaderCase>& cases, bool strict, TMode mode) {
    for (const ReaderCase& c : cases) {
        const ChildResult r = onText(c.content, strict, mode, c.read);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
    }
}

// A value beyond int64 gives the int64 reason even to the 32-bit readers, because the 64-bit
// checks come first. A plus sign is a shape fault, and a comma in a real gives the double prefix.
TEST(Numbers, ReadersNarrowAndRejectTokensOnTheContestantOutput) {
    expectReaderResults(
        {
            {"int32 above", "2147483648", [](InStream& s) { s.readInt(); }, 2,
             "wrong output format Expected int32, but \"2147483648\" found\n"},
            {"int32 below", "-2147483649", [](InStream& s) { s.readInteger(); }, 2,
             "wrong output format Expected int32, but \"-2147483649\" found\n"},
            {"int32 beyond int64", "9223372036854775808", [](InStream& s) { s.readInt(); }, 2,
             "wrong output format Expected int64, but \"9223372036854775808\" found\n"},
            {"long", "-9223372036854775809", [](InStream& s) { s.readLong(); }, 2,
             "wrong output format Expected int64, but \"-9223372036854775809\" found\n"},
            {"long with plus", "+5", [](InStream& s) { s.readLong(); }, 2,
             "wrong output format Expected integer, but \"+5\" found\n"},
            {"unsigned", "18446744073709551616", [](InStream& s) { s.readUnsignedLong(); }, 2,
             "wrong output format Expected unsigned int64, but \"18446744073709551616\" found\n"},
            {"unsigned negative", "-1", [](InStream& s) { s.readUnsignedLong(); }, 2,
             "wrong output format Expected unsigned integer, but \"-1\" found\n"},
            {"real", "1,5", [](InStream& s) { s.readDouble(); }, 2,
             "wrong output format Expected double, but \"1,5\" found\n"},
        },
        false, _output);
}

TEST(Numbers, EndOfInputNamesTheExpectedNumberOnLenientStreams) {
    // Each reader is paired with the noun its end-of-input message uses; readUnsignedLong names
    // int64, and the list reader readDoubles names double.
    const std::vector<std::pair<std::function<void(InStream&)>, std::string>> readers = {
        {[](InStream& s) { s.readInt(); }, "int32"},
        {[](InStream& s) { s.readInteger(1, 2, "n"); }, "int32"},
        {[](InStream& s) { s.readLong(); }, "int64"},
        {[](InStream& s) { s.readUnsignedLong(); }, "int64"},
        {[](InStream& s) { s.readReal(); }, "double"},
        {[](InStream& s) { s.readDoubles(2); }, "double"},
        {[](InStream& s) { s.readStrictReal(0, 1, 3, 2); }, "strict double"},
    };
    for (const auto& reader : readers) {
        // A lenient output stream holding only white space skips it and then reports the end of
        // input, naming the expected number.
        const ChildResult output = onText(" \r\n\t ", false, _output, reader.first);
        EXPECT_EQ(output.exitCode, 2) << reader.second;
        EXPECT_EQ(output.err,
                  "wrong output format Unexpected end of file - " + reader.second + " expected\n");
        // On the input role the same end of input is a FAIL, followed by "(based on )" for a
        // stream with no name.
        const ChildResult input = onText("", false, _input, reader.first);
        EXPECT_EQ(input.exitCode, 3) << reader.second;
        EXPECT_EQ(input.err, "FAIL Unexpected end of file - " + reader.second + " expected (based on )\n");
    }
    // A strict stream leaves the end of input to its token reader.
    const ChildResult strict = onText("", true, _output, [](InStream& s) { s.readInt(); });
    EXPECT_EQ(strict.exitCode, 2);
    EXPECT_EQ(strict.err, "wrong output format Unexpected end of file - token expected\n");
}

TEST(Numbers, StrictRealsAcceptOnlyTheStrictForm) {
    // Four reads with 1 or 2 digits take 5.0, -0.5, 12.25 and 0.0. With 0 to 0 digits "0" is
    // accepted, and with 0 to 3 digits "-7" is accepted.
    const ChildResult accepted = onText("5.0 -0.5 12.25 0.0 0 -7", false, _output, [](InStream& s) {
        for (int i = 0; i < 4; i++)
            std::printf("%g ", s.readStrictReal(-100, 100, 1, 2));
        std::printf("%g ", s.readStrictDouble(-100, 100, 0, 0));
        std::printf("%g", s.readStrictReal(-100, 100, 0, 3));
    });
    EXPECT_EQ(accepted.exitCode, 0) << accepted;
    EXPECT_EQ(accepted.out, "5 -0.5 12.25 0 0 -7");

    // hugeDigits is 10^300 written out in full, 301 digits long.
    const std::string hugeDigits = "1" + std::string(300, '0');
    const std::function<void(InStream&)> oneToTwoDigits = [](InStream& s) {
        s.readStrictReal(-1e301, 1e301, 1, 2);
    };
    const std::string strict = "wrong output format Expected strict double, but ";
    // Form faults share the strict double prefix, while a wrong digit count states the allowed
    // range instead. A minus on a zero value is a redundant minus. A value past 10^300 gets the
    // lenient double prefix, and a 1001-character token is a form fault. __dazezir_part builds the
    // shortened token the message shows. Bad digit-count arguments are FAIL with exit 3, even on
    // the output role.
    expectReaderResults(
        {
            {"no point", "5", oneToTwoDigits, 2,
             "wrong output format Expected strict double with number of digits after point in range [1,2], "
             "but "
             "\"5\" found\n"},
            {"three digits", "5.000", oneToTwoDigits, 2,
             "wrong output format Expected strict double with number of digits after point in range [1,2], "
             "but "
             "\"5.000\" found\n"},
            {"leading zero", "05.0", oneToTwoDigits, 2, strict + "\"05.0\" found\n"},
            {"negative leading zero", "-01.5", oneToTwoDigits, 2, strict + "\"-01.5\" found\n"},
            {"minus before point", "-.5", oneToTwoDigits, 2, strict + "\"-.5\" found\n"},
            {"leading point", ".5", oneToTwoDigits, 2, strict + "\".5\" found\n"},
            {"trailing point", "5.", oneToTwoDigits, 2, strict + "\"5.\" found\n"},
            {"plus", "+5.0", oneToTwoDigits, 2, strict + "\"+5.0\" found\n"},
            {"exponent", "1e5", oneToTwoDigits, 2, strict + "\"1e5\" found\n"},
            {"two points", "1.2.3", oneToTwoDigits, 2, strict + "\"1.2.3\" found\n"},
            {"lone minus", "-", oneToTwoDigits, 2, strict + "\"-\" found\n"},
            {"negative zero", "-0.00", oneToTwoDigits, 2,
             "wrong output format Redundant minus in \"-0.00\" found\n"},
            {"negative zero without point", "-0", [](InStream& s) { s.readStrictReal(-1, 1, 0, 0); }, 2,
             "wrong output format Redundant minus in \"-0\" found\n"},
            {"above 1e300", hugeDigits + "1.0", oneToTwoDigits, 2,
             "wrong output format Expected double, but \"" + __dazezir_part(hugeDigits + "1.0") +
                 "\" found\n"},
            {"longer than 1000", "0." + std::string(999, '1'),
             [](InStream& s) { s.readStrictReal(0, 1, 0, 2000); }, 2,
             strict + "\"" + __dazezir_part("0." + std::string(999, '1')) + "\" found\n"},
            {"negative minimum count", "5.0", [](InStream& s) { s.readStrictReal(0, 10, -1, 2); }, 3,
             "FAIL stringToStrictDouble: minAfterPointDigitCount should be non-negative.\n"},
            {"minimum above maximum", "5.0", [](InStream& s) { s.readStrictReal(0, 10, 3, 2); }, 3,
             "FAIL stringToStrictDouble: minAfterPointDigitCount should be less or equal to "
             "maxAfterPointDigitCount.\n"},
        },
        false, _output);

    // The largest magnitudes themselves pass.
    const ChildResult limits = onText(hugeDigits + " -" + hugeDigits + ".0", false, _output, [](InStream& s) {
        // The largest magnitudes read back as 1e+300 and -1e+300; the second is also written with
        // a point.
        std::printf("%g ", s.readStrictReal(-1e301, 1e301, 0, 1));
        std::printf("%g", s.readStrictReal(-1e301, 1e301, 0, 1));
    });
    EXPECT_EQ(limits.out, "1e+300 -1e+300") << limits;
}

// A value outside the range is a wrong answer with exit 1, even when min is above max, as with [6,
// 4]. Integer bounds are written in the readable form, such as 10^9 and 2*10^8, and double bounds
// with %g, so 1234567 shows as 1.23457e+06. readLong called with unsigned bounds reports an
// unsigned integer, and an infinite double is shown as inf.
TEST(Numbers, RangeViolationsAreWrongAnswersWithReadableBounds) {
    expectReaderResults(
        {
            {"named int", "0", [](InStream& s) { s.readInt(1, 1000000000, "n"); }, 1,
             "wrong answer Integer parameter [name=n] equals to 0, violates the range [1, 10^9]\n"},
            {"unnamed int", "0", [](InStream& s) { s.readInteger(1, 1000000000); }, 1,
             "wrong answer Integer 0 violates the range [1, 10^9]\n"},
            {"min above max", "5", [](InStream& s) { s.readInt(6, 4); }, 1,
             "wrong answer Integer 5 violates the range [6, 4]\n"},
            {"long", "-1000000000000000001",
             [](InStream& s) { s.readLong(-1000000000000000000LL, 200000000LL, "x"); }, 1,
             "wrong answer Integer parameter [name=x] equals to -1000000000000000001, violates the range "
             "[-10^18, "
             "2*10^8]\n"},
            {"unsigned", "18446744073709551615",
             [](InStream& s) { s.readUnsignedLong(0, 10000000000000000000ULL); }, 1,
             "wrong answer Unsigned integer 18446744073709551615 violates the range [0, 10^19]\n"},
            {"unsigned through readLong", "5", [](InStream& s) { s.readLong(6ULL, 1000000007ULL, "u"); }, 1,
             "wrong answer Unsigned integer parameter [name=u] equals to 5, violates the range [6, "
             "1000000007]\n"},
            {"real", "1.5", [](InStream& s) { s.readReal(0, 1, "x"); }, 1,
             "wrong answer Double parameter [name=x] equals to 1.5, violates the range [0, 1]\n"},
            {"infinite real", "1e400", [](InStream& s) { s.readDouble(-1e10, 1e10); }, 1,
             "wrong answer Double inf violates the range [-1e+10, 1e+10]\n"},
            {"strict real", "-0.125", [](InStream& s) { s.readStrictReal(0.5, 1234567, 1, 3); }, 1,
             "wrong answer Strict double -0.125 violates the range [0.5, 1.23457e+06]\n"},
            {"named strict real", "2.5", [](InStream& s) { s.readStrictDouble(0, 1, 1, 3, "p"); }, 1,
             "wrong answer Strict double parameter [name=p] equals to 2.5, violates the range [0, 1]\n"},
        },
        false, _output);
}

// Named elements show as name[i] and unnamed ones as [index=i]. i is the element's position plus
// the index base, and the tests imply a default base of 1. For example, with base 10 the third
// element is b[12], and with base 0 the second is a[1]. A single read after a list is named as a
// parameter again, and a token refused inside a list gets no element name.
TEST(Numbers, ListViolationsNameTheElement) {
    expectReaderResults(
        {
            {"named", "1 9 3", [](InStream& s) { s.readInts(3, 1, 5, "a", 1); }, 1,
             "wrong answer Integer element a[2] equals to 9, violates the range [1, 5]\n"},
            {"unnamed", "1 9 3", [](InStream& s) { s.readIntegers(3, 1, 5); }, 1,
             "wrong answer Integer element [index=2] equals to 9, violates the range [1, 5]\n"},
            {"index base 0", "1 9 3", [](InStream& s) { s.readInts(3, 1, 5, "a", 0); }, 1,
             "wrong answer Integer element a[1] equals to 9, violates the range [1, 5]\n"},
            {"longs", "1\n2\n30000000000", [](InStream& s) { s.readLongs(3, 1, 20000000000LL, "b", 10); }, 1,
             "wrong answer Integer element b[12] equals to 30000000000, violates the range [1, 2*10^10]\n"},
            {"unsigned", "7 0", [](InStream& s) { s.readUnsignedLongs(2, 1, 100000000000ULL); }, 1,
             "wrong answer Unsigned integer element [index=2] equals to 0, violates the range [1, 10^11]\n"},
            {"reals", "0.5 -1", [](InStream& s) { s.readReals(2, 0, 1, "r"); }, 1,
             "wrong answer Double element r[2] equals to -1, violates the range [0, 1]\n"},
            {"doubles", "-1", [](InStream& s) { s.readDoubles(1, 0, 1, "", 0); }, 1,
             "wrong answer Double element [index=0] equals to -1, violates the range [0, 1]\n"},
            {"strict reals", "0.5 1.5", [](InStream& s) { s.readStrictReals(2, 0, 1, 1, 1, "p"); }, 1,
             "wrong answer Strict double element p[2] equals to 1.5, violates the range [0, 1]\n"},
            {"strict doubles", "1.5", [](InStream& s) { s.readStrictDoubles(1, 0, 1, 1, 1); }, 1,
             "wrong answer Strict double element [index=1] equals to 1.5, violates the range [0, 1]\n"},
            {"single read after a list", "1 2 9",
             [](InStream& s) {
                 s.readInts(2, 1, 5, "a");
                 s.readInt(1, 5, "n");
             },
             1, "wrong answer Integer parameter [name=n] equals to 9, violates the range [1, 5]\n"},
            {"token rejected inside a list", "1 x", [](InStream& s) { s.readInts(2, 1, 5, "a"); }, 2,
             "wrong output format Expected integer, but \"x\" found\n"},
        },
        false, _output);
}

TEST(Numbers, ListsReadEveryElementAndCheckTheirSize) {
    const ChildResult lenient =
        onText("1\n 2\t3 4 5 6 7 1.5 2.5 0.5 0.75 1.0 2.0 3.0 9", false, _output, [](InStream& s) {
            // After the int lists, readInts(0) reads nothing and returns an empty vector, shown as
            // 0 before the '|'.
            for (int v : s.readInts(2))
                std::printf("%d ", v);
            for (int v : s.readIntegers(1, 0, 5, "i"))
                std::printf("%d ", v);
            for (long long v : s.readLongs(2))
                std::printf("%lld ", v);
            for (unsigned long long v : s.readUnsignedLongs(2))
                std::printf("%llu ", v);
            std::printf("%d|", int(s.readInts(0).size()));
            // The elements of a braced list are evaluated left to right, so these five reads
            // consume the input in order, unlike the arguments of a call.
            for (const std::vector<double>& reals :
                 {s.readReals(1), s.readDoubles(1), s.readDoubles(1, 0, 1, "d"),
                  s.readStrictReals(3, 0, 9, 1, 2), s.readStrictDoubles(1, 0, 9, 1, 2)})
                for (double v : reals)
                    std::printf("%g ", v);
            // A one-element list with both bounds 9 still returns its value as element 0.
            std::printf("%d", s.readInts(1, 9, 9, "z")[0]);
        });
    EXPECT_EQ(lenient.exitCode, 0) << lenient;
    EXPECT_EQ(lenient.out, "1 2 3 4 5 6 7 0|1.5 2.5 0.5 0.75 1 2 3 9");

    const std::vector<std::pair<std::string, std::function<void(InStream&, int)>>> lists = {
        {"readInts", [](InStream& s, int n) { s.readInts(n); }},
        {"readIntegers", [](InStream& s, int n) { s.readIntegers(n, 0, 1); }},
        {"readLongs", [](InStream& s, int n) { s.readLongs(n, 0LL, 1LL, "l"); }},
        {"readUnsignedLongs", [](InStream& s, int n) { s.readUnsignedLongs(n); }},
        {"readReals", [](InStream& s, int n) { s.readReals(n, 0, 1); }},
        {"readDoubles", [](InStream& s, int n) { s.readDoubles(n); }},
        {"readStrictReals", [](InStream& s, int n) { s.readStrictReals(n, 0, 1, 1, 1); }},
        {"readStrictDoubles", [](InStream& s, int n) { s.readStrictDoubles(n, 0, 1, 1, 1, "d", 0); }},
    };
    // Each list reader is checked for a negative size and for a size one above 100000000. Both are
    // FAIL with exit 3 on the output role.
    for (const auto& list : lists) {
        const ChildResult negative = onText("1", false, _output, [&](InStream& s) { list.second(s, -1); });
        EXPECT_EQ(negative.exitCode, 3) << list.first;
        EXPECT_EQ(negative.err, "FAIL " + list.first + ": size should be non-negative.\n");
        const ChildResult tooMany =
            onText("", false, _output, [&](InStream& s) { list.second(s, 100000001); });
        EXPECT_EQ(tooMany.exitCode, 3) << list.first;
        EXPECT_EQ(tooMany.err, "FAIL " + list.first + ": size should be at most 100000000.\n");
    }
}

// On a strict stream, list elements must be separated by exactly one space. A second space is
// unexpected white space, and a line end is reported as character #10 where ' ' was expected.
TEST(Numbers, StrictListsTakeExactlyOneSpaceBetweenElements) {
    const ChildResult ok = onText("1 2 3", true, _output, [](InStream& s) {
        const std::vector<int> values = s.readInts(3, 1, 3, "a");
        // readEof checks that nothing is left after the three elements.
        s.readEof();
        std::printf("%d %d %d", values[0], values[1], values[2]);
    });
    EXPECT_EQ(ok.exitCode, 0) << ok;
    EXPECT_EQ(ok.out, "1 2 3");
    expectReaderResults(
        {
            {"two spaces", "1  2", [](InStream& s) { s.readInts(2); }, 2,
             "wrong output format Unexpected white-space - token expected\n"},
            {"line end between", "1\n2", [](InStream& s) { s.readLongs(2); }, 2,
             "wrong output format Unexpected character #10, but ' ' expected\n"},
            {"space before a single value", " 1", [](InStream& s) { s.readInt(); }, 2,
             "wrong output format Unexpected white-space - token expected\n"},
        },
        true, _output);
}

TEST(Numbers, VerdictsTurnByTheRoleOfTheStreamReadFromAFile) {
    TempDir dir;
    const std::string path = dir.write("numbers.txt", "12 abc");
    const struct {
        TMode mode;
        int exitCode;
        std::string err;
    } cases[] = {
        {_output, 2, "wrong output format Expected integer, but \"abc\" found\n"},
        {_input, 3, "FAIL Expected integer, but \"abc\" found (" + path + ")\n"},
        {_answer, 3, "FAIL Expected integer, but \"abc\" found (" + path + ")\n"},
    };
    // From a file, the first read takes 12 within 1..20 before the second read meets "abc". The
    // input and answer roles report FAIL with the file's path in parentheses.
    for (const auto& c : cases) {
        const ChildResult r = runInChild([&] {
            InStream stream;
            stream.init(path, c.mode);
            std::printf("%d", stream.readInt(1, 20, "n"));
            stream.readInt();
        });
        EXPECT_EQ(r.exitCode, c.exitCode) << int(c.mode);
        EXPECT_EQ(r.out, "12") << int(c.mode);
        EXPECT_EQ(r.err, c.err) << int(c.mode);
    }
    // Out of range on the contestant output is a wrong answer with exit 1, not a format rejection.
    const ChildResult range = runInChild([&] {
        InStream stream;
        stream.init(path, _output);
        stream.readInt(13, 20, "n");
    });
    EXPECT_EQ(range.exitCode, 1);
    EXPECT_EQ(range.err,
              "wrong answer Integer parameter [name=n] equals to 12, violates the range [13, 20]\n");

    // An input file that does not open reads as empty input: the reader's end-of-file message.
    const std::string missing = dir.file("missing.txt");
    // The input role's end-of-file message for an int64 comes with the missing file's path.
    const ChildResult empty = runInChild([&] {
        InStream stream;
        stream.init(missing, _input);
        stream.readLong();
    });
    EXPECT_EQ(empty.exitCode, 3);
    EXPECT_EQ(empty.err, "FAIL Unexpected end of file - int64 expected (" + missing + ")\n");
}

// The line end a strict stream takes, as the stream core defines it; the tests of validators build their
// input with it so that they depend only on the numbers.
std::string strictLineEnd() {
    InStream base;
    base.strict = true;
    // If a strict stream over "\r\n" sees a line end at once, "\r\n" is a line end to it;
    // otherwise only "\n" is.
    InStream probe(base, "\r\n");
    return probe.eoln() ? "\r\n" : "\n";
}

TEST(Numbers, ValidatorRejectionsNameTheLine) {
    const ChildResult r = runInChild(
        [] {
            registerValidation();
            inf.readInt(1, 10, "n");
            inf.readEoln();
            inf.readInt(1, 10, "m");
        },
        "5" + strictLineEnd() + "01" + strictLineEnd());
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, "FAIL Expected integer, but \"01\" found (stdin, line 2)\n");
}

// Prints the recorded bounds hits as name:min/max flags.
void printBoundsHits() {
    // Each entry is printed as its name followed by the min-hit and max-hit flags as 0 or 1;
    // "n:01" means only the maximum was reached.
    for (const auto& entry : validator.boundsHits)
        std::printf("%s:%d%d ", entry.first.c_str(), entry.second.minValueHit, entry.second.maxValueHit);
}

// Only named reads on a strict input stream record hits. Unnamed reads and names with a digit
// record none. A real counts as reaching a bound within 1e-12, absolute near a zero bound and
// relative near a large one. A list's elements, or repeated reads of one name, merge into one
// entry: 1 and 10 in 1..10 give k:11.
TEST(Numbers, StrictNamedReadsReportBoundsHits) {
    const struct {
        const char* name;
        std::string content;
        std::function<void(InStream&)> read;
        std::string hits;
    } cases[] = {
        {"int at max", "10", [](InStream& s) { s.readInt(1, 10, "n"); }, "n:01 "},
        {"int at both", "7", [](InStream& s) { s.readInt(7, 7, "n"); }, "n:11 "},
        {"int inside", "5", [](InStream& s) { s.readInt(1, 10, "n"); }, "n:00 "},
        {"unnamed", "10", [](InStream& s) { s.readInt(1, 10); }, ""},
        {"name with a digit", "10", [](InStream& s) { s.readInt(1, 10, "n1"); }, ""},
        {"long at min", "-9223372036854775808",
         [](InStream& s) { s.readLong(-9223372036854775807LL - 1, 0LL, "l"); }, "l:10 "},
        {"unsigned at max", "18446744073709551615",
         [](InStream& s) { s.readUnsignedLong(0, 18446744073709551615ULL, "u"); }, "u:01 "},
        {"real within 1e-12 of max", "0.9999999999999", [](InStream& s) { s.readReal(0, 1, "x"); }, "x:01 "},
        {"real further from max", "0.99999", [](InStream& s) { s.readReal(0, 1, "x"); }, "x:00 "},
        {"real near a zero bound, absolute", "0.0000000000001", [](InStream& s) { s.readDouble(0, 1, "z"); },
         "z:10 "},
        {"real near a zero bound, too far", "0.00000000001", [](InStream& s) { s.readDouble(0, 1, "z"); },
         "z:00 "},
        {"real near a large bound, relative", "1000000.0000001",
         [](InStream& s) { s.readReal(1e6, 2e6, "r"); }, "r:10 "},
        {"strict real at min", "-2.50", [](InStream& s) { s.readStrictReal(-2.5, 2.5, 2, 2, "p"); }, "p:10 "},
        {"list under one name", "1 2 3", [](InStream& s) { s.readInts(3, 1, 3, "a"); }, "a:11 "},
        {"list of reals", "0.5 1.0", [](InStream& s) { s.readStrictReals(2, 0.5, 2, 1, 1, "q"); }, "q:10 "},
        {"three reads in turn", "1 5 10",
         [](InStream& s) {
             for (int i = 0; i < 3; i++) {
                 s.readInt(1, 10, "k");
                 if (i < 2)
                     s.readSpace();
             }
         },
         "k:11 "},
    };
    for (const auto& c : cases) {
        // Strict input role: here hits are recorded.
        const ChildResult strict = onText(c.content, true, _input, [&](InStream& s) {
            c.read(s);
            printBoundsHits();
        });
        EXPECT_EQ(strict.exitCode, 0) << c.name << " " << strict;
        EXPECT_EQ(strict.out, c.hits) << c.name;
        const ChildResult lenient = onText(c.content, false, _input, [&](InStream& s) {
            c.read(s);
            printBoundsHits();
        });
        // The lenient stream runs the same reads but records no hits.
        EXPECT_EQ(lenient.out, "") << c.name;
    }
}

TEST(Numbers, ValidatorLogShowsWhatWasReadBeforeARejection) {
    TempDir dir;
    const std::string log = dir.file("log.txt");
    const ChildResult r = runInChild(
        [&log] {
            char program[] = "validator";
            char option[] = "--testOverviewLogFileName";
            char* argv[] = {program, option, const_cast<char*>(log.c_str())};
            // The option names the log file, and the log is still written when the run ends in
            // FAIL.
            registerValidation(3, argv);
            // The feature must be added before feature() marks it as hit.
            addFeature("square");
            inf.readInt(5, 10, "n");
            inf.readSpace();
            inf.readInt(1, 10, "m");
            inf.readEoln();
            feature("square");
            // The name "a1" has a digit, so this list adds no entry to the log.
            inf.readInts(2, 1, 100, "a1");
            inf.readEoln();
            inf.readReal(0, 1, "p");
        },
        "5 7" + strictLineEnd() + "1 2" + strictLineEnd() + "1.5" + strictLineEnd());
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err,
              "FAIL Double parameter [name=p] equals to 1.5, violates the range [0, 1] (stdin, line 3)\n");
    // "n" read 5 against a minimum of 5 and so hit it; "m" read 7 inside 1..10 and is listed with
    // no hit. The failed read of "p" leaves no entry.
    EXPECT_EQ(readFile(log), "\"m\":\n\"n\": min-value-hit\nfeature \"square\": hit\n");
}

} // namespace
