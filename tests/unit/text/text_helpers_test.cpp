// Unit tests of the text helpers: formatting through the shared buffer, number-to-text, shortening, trimming,
// splitting, joining and printing.
#include <gtest/gtest.h>

#include "dazezir.h"
#include "support/child_process.h"

#include <climits>
#include <list>
#include <set>
#include <utility>
#include <string>
#include <vector>

namespace {

// Each call must return the shared buffer's usage count to zero; otherwise the next format call
// would fail as shown below.
TEST(TextHelpers, FormatPrintsLikePrintfAndReleasesTheBuffer) {
    EXPECT_EQ(format("%d of %s", 3, "five"), "3 of five");
    EXPECT_EQ(format(std::string("%05.1f|%x"), 2.25, 255), "002.2|ff");
    // The %c with 0 puts a NUL into the buffer, and the result stops there, giving "a" without the
    // trailing "b".
    EXPECT_EQ(format("a%cb", 0), "a");
    EXPECT_EQ(__dazezir_format_buffer_usage_count, 0);
}

TEST(TextHelpers, FormatCutsTextsLongerThanTheBuffer) {
    // The text is 100 bytes longer than the buffer; the result keeps the buffer size minus one
    // byte, leaving room for the terminating NUL.
    const std::string longText(dazezir::__dazezir_format_buffer_size + 100, 'x');
    const std::string result = format("%s", longText.c_str());
    EXPECT_EQ(result.size(), size_t(dazezir::__dazezir_format_buffer_size - 1));
    EXPECT_EQ(__dazezir_format_buffer_usage_count, 0);
    // A cut result still releases the buffer, so this next call works normally.
    EXPECT_EQ(format("%s", "again"), "again");
}

TEST(TextHelpers, FormattingWhileTheBufferIsBusyFails) {
    const ChildResult r = runInChild([] {
        // Setting the count by hand makes the buffer look busy, so format fails with exit code 3
        // and names the check on stderr.
        __dazezir_format_buffer_usage_count = 1;
        format("%d", 1);
    });
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, "FAIL FMT_TO_RESULT::__dazezir_format_buffer_usage_count != 0\n");
}

TEST(TextHelpers, VtosOfIntegersCoversTheExtremes) {
    EXPECT_EQ(vtos(0), "0");
    EXPECT_EQ(vtos(0LL), "0");
    EXPECT_EQ(vtos(0U), "0");
    EXPECT_EQ(vtos(0ULL), "0");
    EXPECT_EQ(vtos(-17), "-17");
    EXPECT_EQ(vtos(INT_MIN), "-2147483648");
    EXPECT_EQ(vtos(INT_MAX), "2147483647");
    EXPECT_EQ(vtos(LLONG_MIN), "-9223372036854775808");
    EXPECT_EQ(vtos(LLONG_MAX), "9223372036854775807");
    EXPECT_EQ(vtos(UINT_MAX), "4294967295");
    EXPECT_EQ(vtos(ULLONG_MAX), "18446744073709551615");
    EXPECT_EQ(vtos(size_t(42)), "42");
    EXPECT_EQ(vtos(-5L), "-5");
}

// Values are written with six significant digits in the shortest form: 123456.7 rounds to 123457,
// while 1234567 needs a seventh digit and so switches to exponent form, 1.23457e+06.
TEST(TextHelpers, VtosOfDoublesWritesSixSignificantDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.1, "0.1"},
                 {2.0, "2"},
                 {2.5, "2.5"},
                 {100.0, "100"},
                 {1.0 / 3, "0.333333"},
                 {123456.7, "123457"},
                 {1234567.0, "1.23457e+06"},
                 {-0.5, "-0.5"},
                 {1e-5, "1e-05"}};
    for (const auto& c : cases)
        EXPECT_EQ(vtos(c.value), c.text) << c.value;
}

TEST(TextHelpers, RemoveDoubleTrailingZeroes) {
    const std::pair<std::string, std::string> cases[] = {
        {"1.5000000000", "1.50"},          {"3.0000000000", "3.0"}, {"2.0000000000", "2.0"},
        {"0.1234567891", "0.12345678910"}, {"100", "1000"},         {"", "0"},
        {"0.1000000000", "0.10"}};
    for (const auto& c : cases)
        EXPECT_EQ(removeDoubleTrailingZeroes(c.first), c.second) << c.first;
}

TEST(TextHelpers, PartKeepsShortTextsAndShortensLongOnes) {
    const std::string exactly64(64, 'a');
    EXPECT_EQ(__dazezir_part(exactly64), exactly64);
    std::string text65;
    for (int i = 0; i < 65; i++)
        text65 += char('A' + i % 26);
    // The 65-byte text becomes 64 bytes: the first 30 bytes, then "...", then the last 31 bytes,
    // which start at index 34.
    const std::string shortened = __dazezir_part(text65);
    EXPECT_EQ(shortened.size(), 64u);
    EXPECT_EQ(shortened.substr(30, 3), "...");
    EXPECT_EQ(shortened, text65.substr(0, 30) + "..." + text65.substr(34));
}

// Only space, tab, CR and LF are removed, so the vertical tab and form feed around "a" stay.
TEST(TextHelpers, TrimRemovesOnlyTheFourBlanks) {
    EXPECT_EQ(trim(" \t\r\n"), "");
    EXPECT_EQ(trim(""), "");
    EXPECT_EQ(trim("\n a b \r"), "a b");
    EXPECT_EQ(trim("\va\f"), "\va\f");
}

TEST(TextHelpers, SplitKeepsAndTokenizeDropsEmptyItems) {
    using Items = std::vector<std::string>;
    // split keeps the empty items between and after the separators, while tokenize drops them.
    EXPECT_EQ(split("a,,b,", ','), (Items{"a", "", "b", ""}));
    EXPECT_EQ(tokenize("a,,b,", ','), (Items{"a", "b"}));
    EXPECT_EQ(split("", ','), (Items{""}));
    EXPECT_EQ(tokenize("", ','), Items{});
    EXPECT_EQ(tokenize(",,a,,b,,", ','), (Items{"a", "b"}));
    EXPECT_EQ(split(",,a", ','), (Items{"", "", "a"}));
    // With a string of separators, every byte in it splits the text.
    EXPECT_EQ(split("x y,z", std::string(" ,")), (Items{"x", "y", "z"}));
    EXPECT_EQ(tokenize(" x  y,", std::string(" ,")), (Items{"x", "y"}));
    // The byte 0xFF works as a separator like any other byte.
    EXPECT_EQ(split("a\xff"
                    "b",
                    std::string("\xff")),
              (Items{"a", "b"}));
    EXPECT_EQ(split("a,b", std::string()), (Items{"a,b"}));
    EXPECT_EQ(tokenize("", std::string()), (Items{""}));
}

// After println is given a null, nothing more reaches standard output: both "lost" texts vanish,
// and "one" has no newline because the single-value print adds none.
TEST(TextHelpers, PrintlnWritesBothTextsAndANullPutsTheStreamInItsFailedState) {
    const ChildResult r = runInChild([] {
        println("a", "b");
        __dazezir_print_one("one");
        println(nullptr, "lost");
        __dazezir_print_one("lost too");
    });
    EXPECT_EQ(r.out, "a b\none");
}

TEST(TextHelpers, PrintlnWritesAnyValuesContainersAndRangesOnOneLine) {
    const ChildResult r = runInChild([] {
        const std::vector<int> v = {3, -1, 2};
        const int array[] = {7, 8};
        const std::list<std::string> words = {"x", "yz"};
        const std::vector<std::pair<int, int>> edges = {{1, 2}, {2, 3}};
        // Each value is printed the way vtos prints it: true as 1 and 1e6 as 1e+06; LLONG_MIN is
        // spelled as a subtraction because a negative literal of that size does not fit.
        println(1, -2LL, 18446744073709551615ULL, -9223372036854775807LL - 1, 'c', "text", std::string("s"),
                2.5, 1e6, true);
        println(v);
        println(v.begin() + 1, v.end());
        // Arrays, lists and vectors of pairs are flattened onto the same line, and each pair gives
        // its two values separated by a space.
        println(array, words, edges);
        println(array + 0, array + 2);
        println(std::set<char>{'b', 'a'}, std::vector<std::vector<int>>{{1, 2}, {3}});
        println();
        println(std::string("two"), std::string("strings"));
        println("x", 1);
        char mutableText[] = "mutable";
        println(mutableText, mutableText);
        // A container's size is a single value, so only 100000 is printed.
        println(std::vector<long long>(100000, 1234567890123LL).size());
        println(std::vector<int>());
    });
    EXPECT_EQ(r.exitCode, 0) << r;
    EXPECT_EQ(r.out, "1 -2 18446744073709551615 -9223372036854775808 c text s 2.5 1e+06 1\n"
                     "3 -1 2\n"
                     "-1 2\n"
                     "7 8 x yz 1 2 2 3\n"
                     "7 8\n"
                     "a b 1 2 3\n"
                     "\n"
                     "two strings\n"
                     "x 1\n"
                     "mutable mutable\n"
                     "100000\n"
                     "\n");
}

TEST(TextHelpers, PrintlnOfALongRangeWritesEveryElementInOrder) {
    const ChildResult r = runInChild([] {
        // The largest value, 299999*7-1000 = 2098993, fits in an int, so the expected text can be
        // built with the same formula.
        std::vector<int> values(300000);
        for (size_t i = 0; i < values.size(); i++)
            values[i] = int(i) * 7 - 1000;
        println("start");
        println(values);
        println("end");
    });
    std::string expected = "start\n";
    for (int i = 0; i < 300000; i++)
        expected += std::to_string(i * 7 - 1000) + (i + 1 < 300000 ? " " : "\n");
    expected += "end\n";
    EXPECT_EQ(r.out, expected);
}

TEST(TextHelpers, JoinWritesElementsWithASeparator) {
    const std::vector<int> v = {1, 2, 3};
    EXPECT_EQ(join(v), "1 2 3");
    EXPECT_EQ(join(v, ", "), "1, 2, 3");
    EXPECT_EQ(join(v.begin(), v.begin() + 2), "1 2");
    EXPECT_EQ(join(v.begin(), v.end(), "-"), "1-2-3");
    EXPECT_EQ(join(std::vector<std::string>{"a", "", "b"}, "|"), "a||b");
    // Doubles are joined with the same six significant digits as vtos, so 1/3 becomes 0.333333.
    EXPECT_EQ(join(std::vector<double>{0.5, 1.0 / 3}), "0.5 0.333333");
    EXPECT_EQ(join(std::vector<int>()), "");
    // The separator goes only between elements; inside a pair the two values are still separated
    // by a space.
    EXPECT_EQ(join(std::vector<std::pair<int, char>>{{1, 'a'}, {2, 'b'}}, "\n"), "1 a\n2 b");
}

} // namespace

namespace {

// The ending depends on the last two digits: 11, 12 and 13 take "th" even inside 111 and 112,
// while 1002 takes "nd". Negative numbers use the digits of their absolute value, and LLONG_MIN,
// whose absolute value does not fit in a long long, is still handled.
TEST(TextHelpers, EnglishEndingFollowsTheLastTwoDigits) {
    const struct {
        long long n;
        const char* text;
    } cases[] = {{0, "0th"},
                 {1, "1st"},
                 {2, "2nd"},
                 {3, "3rd"},
                 {4, "4th"},
                 {10, "10th"},
                 {11, "11th"},
                 {12, "12th"},
                 {13, "13th"},
                 {21, "21st"},
                 {22, "22nd"},
                 {23, "23rd"},
                 {101, "101st"},
                 {111, "111th"},
                 {112, "112th"},
                 {1002, "1002nd"},
                 {-1, "-1st"},
                 {-12, "-12th"},
                 {-23, "-23rd"},
                 {LLONG_MAX, "9223372036854775807th"},
                 {LLONG_MIN, "-9223372036854775808th"}};
    for (const auto& c : cases)
        EXPECT_EQ(englishEnding(c.n), c.text) << c.n;
}

TEST(TextHelpers, CaseConversionTouchesOnlyAsciiLetters) {
    // The bytes next to the ASCII letter ranges ('@', '[', '`', '{') and the bytes above 127 stay
    // unchanged, and the embedded NUL does not cut the text short.
    const std::string mixed = std::string("aZ09_@[`{\xE4\xC4") + '\0' + "yes";
    EXPECT_EQ(upperCase(mixed), std::string("AZ09_@[`{\xE4\xC4") + '\0' + "YES");
    EXPECT_EQ(lowerCase(mixed), std::string("az09_@[`{\xE4\xC4") + '\0' + "yes");
    EXPECT_EQ(upperCase(""), "");
}

TEST(TextHelpers, CompressShortensAsMessagesQuote) {
    const std::string exact(64, 'x');
    EXPECT_EQ(compress(exact), exact);
    // The 101-byte text is shortened to 30 bytes, "..." and the last 31 bytes, which is 64 bytes
    // in all and the same result as __dazezir_part.
    const std::string longer = std::string(30, 'a') + std::string(40, 'm') + std::string(31, 'z');
    EXPECT_EQ(compress(longer), std::string(30, 'a') + "..." + std::string(31, 'z'));
    EXPECT_EQ(compress(longer), __dazezir_part(longer));
}

} // namespace
