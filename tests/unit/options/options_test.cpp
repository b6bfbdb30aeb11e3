// Unit tests of the options: option syntax through the generator registration, the accessors by index and
// by key, the converters with exponential notation, and every failure message.
#include <gtest/gtest.h>

#include "dazezir.h"
#include "support/child_process.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Mutable copies of the arguments behind a null-terminated pointer array, as main receives them.
class CommandLine {
public:
    // Pointers are taken only after texts holds its final strings, and texts is never modified
    // afterwards, so each pointer stays valid while the object lives; the trailing null mirrors
    // main's argv.
    explicit CommandLine(const std::vector<std::string>& args) : texts(args) {
        for (std::string& text : texts)
            pointers.push_back(text.data());
        pointers.push_back(nullptr);
    }
    // A copy would carry pointers into the source object's strings, so copying is disabled.
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // Counts the strings only, not the null terminator: for {"gen", "-k"} argc is 2 while argv
    // holds three pointers.
    int argc() const { return int(texts.size()); }
    char** argv() { return pointers.data(); }

private:
    std::vector<std::string> texts;
    std::vector<char*> pointers;
};

// "key=value;" for every stored option, in the table's order.
std::string describeOptions(const std::map<std::string, std::string>& opts) {
    // std::map iterates keys in ascending order, so the text is sorted by key: {v: true, k: 10}
    // gives "k=10;v=true;" and an empty map gives an empty string.
    std::string text;
    for (const auto& option : opts)
        text += option.first + "=" + option.second + ";";
    return text;
}

// Registers a generator with "gen" followed by args, then runs body; all inside a child process.
ChildResult registerAndRun(const std::vector<std::string>& args, const std::function<void()>& body) {
    // The program name "gen" goes first so the given arguments sit at indices 1 and up, as in a
    // real argv; body runs after registration.
    return runInChild([&] {
        std::vector<std::string> all = {"gen"};
        all.insert(all.end(), args.begin(), args.end());
        CommandLine line(all);
        registerGen(line.argc(), line.argv(), 1);
        body();
    });
}

// What registration stores for "gen" followed by args: the options and the number of arguments kept.
ChildResult registeredTables(const std::vector<std::string>& args) {
    return registerAndRun(args, [] {
        // Prints the sorted options, a "#", then the count of stored arguments; since the program
        // name is stored too, that count is args.size() + 1.
        std::printf("%s#%d", describeOptions(__dazezir_opts).c_str(), int(__dazezir_argv.size()));
    });
}

TEST(Options, GetOptTypeCountsTheDashesInFrontOfALetter) {
    // type is 1 when one dash directly precedes an ASCII letter and 2 when two do; digits, '_',
    // non-ASCII bytes, a third dash, a bare dash and the characters just outside A-Z and a-z ('@',
    // '[', '`', '{') all give 0.
    struct {
        const char* argument;
        int type;
    } const cases[] = {
        {"-k", 1},   {"-Z", 1},   {"-ab=5", 1}, {"--k", 2}, {"--mode=fast", 2}, {"-k5", 1},
        {"", 0},     {"-", 0},    {"--", 0},    {"-5", 0},  {"--5", 0},         {"x", 0},
        {"--=5", 0}, {"---k", 0}, {"-=k", 0},   {"k-", 0},  {"-\xE9", 0},       {"--\xC3\xA9t", 0},
        {"-_k", 0},  {"-@", 0},   {"-[", 0},    {"-`", 0},  {"-{", 0},
    };
    for (const auto& c : cases) {
        // A writable copy is passed, as each real argv element is writable.
        std::string text = c.argument;
        EXPECT_EQ(getOptType(text.data()), c.type) << "'" << c.argument << "'";
    }
    // A null pointer is also a non-option and yields 0.
    EXPECT_EQ(getOptType(nullptr), 0);
}

TEST(Options, ParseOptConsumesTheOptionAndItsSeparateValue) {
    // index is where parsing starts and consumed the returned count: 2 when a key takes the next
    // argument as value, 1 for a joined value, a flag or a non-option, 0 once index reaches or
    // passes argc.
    struct {
        std::vector<std::string> args;
        unsigned int index;
        unsigned int consumed;
        std::string stored;
    } const cases[] = {
        {{"gen", "-k", "10"}, 1, 2, "k=10;"},   {{"gen", "-k", "10"}, 2, 1, ""},
        {{"gen", "-k", "10"}, 3, 0, ""},        {{"gen", "-k", "10"}, 7, 0, ""},
        {{"gen", "-k=10", "x"}, 1, 1, "k=10;"}, {{"gen", "-k10", "-v"}, 1, 1, "k=10;"},
        {{"gen", "-v", "-k"}, 1, 1, "v=true;"}, {{"gen", "-x", "-5"}, 1, 2, "x=-5;"},
    };
    for (const auto& c : cases) {
        CommandLine line(c.args);
        // A fresh table per case, so stored reflects this single call; "-x -5" stores x=-5 because
        // "-5" is not an option and so counts as a value.
        std::map<std::string, std::string> opts;
        EXPECT_EQ(parseOpt((unsigned int)line.argc(), line.argv(), c.index, opts), c.consumed)
            << ::testing::PrintToString(c.args) << " at " << c.index;
        EXPECT_EQ(describeOptions(opts), c.stored) << ::testing::PrintToString(c.args) << " at " << c.index;
    }
}

TEST(Options, RegistrationStoresTheOptionsOfTheCommandLine) {
    // A key ending in digits keeps them when a value follows ("-k5 foo" gives k5=foo) but splits
    // them off as the value when none does ("-k10" gives k=10); "-ab" is one key, not two flags,
    // and the first '=' separates key from value.
    struct {
        std::vector<std::string> args;
        std::string stored;
    } const cases[] = {
        {{"-k", "10"}, "k=10;"},
        {{"--k", "10"}, "k=10;"},
        {{"-k=10"}, "k=10;"},
        {{"--k=10"}, "k=10;"},
        {{"-k10"}, "k=10;"},
        {{"-k5", "foo"}, "k5=foo;"},
        {{"-ab"}, "ab=true;"},
        {{"-x", "-5"}, "x=-5;"},
        {{"-a="}, "a=;"},
        {{"-a==b"}, "a==b;"},
        {{"-5", "--", "-", "--5", "x", "--=5"}, ""},
        {{"10", "5", "-seed", "7", "--mode=fast", "-v"}, "mode=fast;seed=7;v=true;"},
        // The digit split applies before another option too; an empty argument and "--5" are values.
        {{"-k10", "-v"}, "k=10;v=true;"},
        {{"-k", "", "-n", "--5"}, "k=;n=--5;"},
        {{"-k=1=2", "--long-key", "v"}, "k=1=2;long-key=v;"},
        // A non-ASCII byte after the dash is not a letter, so the argument is a value.
        {{"-k", "-\xE9t\xE9"}, "k=-\xE9t\xE9;"},
        // Keys are ordered byte by byte, a proper prefix first.
        {{"-b", "-ab", "-a", "-B"}, "B=true;a=true;ab=true;b=true;"},
    };
    for (const auto& c : cases) {
        const ChildResult r = registeredTables(c.args);
        // Registering these lines must neither fail nor write to stderr.
        EXPECT_EQ(r.exitCode, 0) << r;
        // The stored count is args.size() + 1 in every case, so option keys and values stay in
        // argv beside the program name: {"-k", "10"} gives "k=10;#3".
        EXPECT_EQ(r.out, c.stored + "#" + std::to_string(c.args.size() + 1))
            << ::testing::PrintToString(c.args);
        EXPECT_EQ(r.err, "");
    }
}

TEST(Options, LaterValueOfAKeyWins) {
    // k is set three times and v twice; the last spelling decides, so "-v false" is undone by the
    // final bare "-v", and 8 counts the seven arguments plus the name.
    const ChildResult r = registeredTables({"-k", "1", "--k=2", "-v", "false", "-k3", "-v"});
    EXPECT_EQ(r.out, "k=3;v=true;#8") << r;
}

TEST(Options, EveryArgumentStaysReadableByIndex) {
    // Indices return the raw argument text, dashes included, while keys return parsed values;
    // has_opt("v") is 0 because "v" occurs only as the value of -k.
    const ChildResult r = registerAndRun({"10", "-k", "v", "--m=2"}, [] {
        for (int i = 0; i < 5; i++)
            std::printf("%s|%s|", opt(i).c_str(), opt<std::string>(i).c_str());
        std::printf("%s|%s|%s", opt("k").c_str(), opt<std::string>("k").c_str(),
                    opt(std::string("m")).c_str());
        std::printf("|%d%d%d", int(has_opt("k")), int(has_opt("m")), int(has_opt("v")));
    });
    EXPECT_EQ(r.exitCode, 0) << r;
    EXPECT_EQ(r.out, "gen|gen|10|10|-k|-k|v|v|--m=2|--m=2|v|v|2|110");
}

TEST(Options, RegisteringAgainRebuildsBothTables) {
    const ChildResult r = runInChild([] {
        CommandLine first({"gen", "-a", "1", "-b", "x", "y"});
        registerGen(first.argc(), first.argv(), 1);
        CommandLine second({"other", "-b=2"});
        // prepareOpts alone replaces what registerGen stored: keys a and b from the first line are
        // gone, argv shrinks to two entries and index 0 is the new program name.
        prepareOpts(second.argc(), second.argv());
        std::printf("%s#%d#%s", describeOptions(__dazezir_opts).c_str(), int(__dazezir_argv.size()),
                    opt(0).c_str());
    });
    EXPECT_EQ(r.out, "b=2;#2#other") << r;
}

TEST(Options, BoolReadsTrueOneFalseZeroAndAnAbsentKeyAsFalse) {
    // By index the four values give 1100; by key, a=false gives 0, b=1 gives 1, the bare flag c
    // reads as true and the absent key as false, so 0110.
    const ChildResult r = registerAndRun({"true", "1", "false", "0", "-a", "false", "-b", "1", "-c"}, [] {
        for (int i = 1; i <= 4; i++)
            std::printf("%d", int(opt<bool>(i)));
        std::printf("|%d%d%d%d", int(opt<bool>("a")), int(opt<bool>("b")), int(opt<bool>("c")),
                    int(opt<bool>("absent")));
    });
    EXPECT_EQ(r.exitCode, 0) << r;
    EXPECT_EQ(r.out, "1100|0110");
}

TEST(Options, OptionsNeverChangeTheSeedOrTheDraws) {
    const std::vector<std::string> args = {"gen", "10", "5", "-seed", "7", "--mode=fast", "-v"};
    CommandLine line(args);
    random_t expected;
    // The expected seed and first draw come from a separate random_t seeded with the same argv
    // outside the child.
    expected.setSeed(line.argc(), line.argv());
    const long long expectedSeed = expected.seed;
    const long long expectedDraw = expected.next(1000000000LL);

    // Option reads happen between printing the seed and drawing, so any draw they consumed would
    // change the printed number.
    const ChildResult r = registerAndRun({"10", "5", "-seed", "7", "--mode=fast", "-v"}, [] {
        std::printf("%lld ", rnd.seed);
        (void)opt("seed");
        (void)opt<bool>("v");
        (void)optValueToIntegral<int>(opt("seed"), true);
        std::printf("%lld", rnd.next(1000000000LL));
    });
    EXPECT_EQ(r.out, std::to_string(expectedSeed) + " " + std::to_string(expectedDraw)) << r;

    // The seed follows the raw text: two spellings of the same option give two seeds.
    CommandLine separate({"gen", "-k", "10"});
    CommandLine joined({"gen", "-k=10"});
    const ChildResult separateSeed = registerAndRun({"-k", "10"}, [] { std::printf("%lld", rnd.seed); });
    const ChildResult joinedSeed = registerAndRun({"-k=10"}, [] { std::printf("%lld", rnd.seed); });
    random_t separateSource, joinedSource;
    separateSource.setSeed(separate.argc(), separate.argv());
    joinedSource.setSeed(joined.argc(), joined.argv());
    EXPECT_EQ(separateSeed.out, std::to_string(separateSource.seed));
    EXPECT_EQ(joinedSeed.out, std::to_string(joinedSource.seed));
    // Both lines store the same table k=10, which is what makes the differing seeds meaningful.
    EXPECT_NE(separateSeed.out, joinedSeed.out);
}

// name labels failing expectations, body runs in a child, and message is the expected text after
// the "FAIL " prefix.
struct FailureCase {
    const char* name;
    std::function<void()> body;
    std::string message;
};

// Each body must end the run with verdict _fail and exactly the message, before printing anything.
void expectFailures(const std::vector<FailureCase>& cases) {
    for (const FailureCase& c : cases) {
        // "returned" is printed only if body comes back, so an empty out proves the run ended
        // inside body; exit code 3 and the exact stderr line check how it ended.
        const ChildResult r = runInChild([&c] {
            c.body();
            std::printf("returned");
        });
        EXPECT_EQ(r.exitCode, 3) << c.name << ": " << r;
        EXPECT_EQ(r.out, "") << c.name;
        EXPECT_EQ(r.err, "FAIL " + c.message + "\n") << c.name;
    }
}

// Registers "gen 10 -k v -b yes" and then runs body.
std::function<void()> afterRegistration(const std::function<void()>& body) {
    // body is copied into the closure because the returned function runs later, inside
    // expectFailures; the line has argc 6, keys k and b, and "v" at index 3.
    return [body] {
        CommandLine line({"gen", "10", "-k", "v", "-b", "yes"});
        registerGen(line.argc(), line.argv(), 1);
        body();
    };
}

TEST(Options, AccessFailuresEndTheRunWithTheirMessages) {
    // Messages quote an 80-character text as its first 30 characters, "..." and its last 31, so
    // longPart is what the long cases expect.
    const std::string longText = std::string(40, 'a') + std::string(40, 'z');
    const std::string longPart = std::string(30, 'a') + "..." + std::string(31, 'z');
    expectFailures({
        {"argc 0",
         [] {
             CommandLine line({"gen"});
             registerGen(0, line.argv(), 1);
         },
         "Opts: expected argc>=0 but found 0"},
        {"argc -3",
         [] {
             CommandLine line({"gen"});
             prepareOpts(-3, line.argv());
         },
         "Opts: expected argc>=0 but found -3"},
        {"index before registration", [] { (void)opt(0); }, "Opts: index '0' is out of range [0,0)"},
        {"key before registration", [] { (void)opt("k"); }, "Opts: unknown key 'k'"},
        {"index -1", afterRegistration([] { (void)opt(-1); }), "Opts: index '-1' is out of range [0,6)"},
        {"index argc", afterRegistration([] { (void)opt<std::string>(6); }),
         "Opts: index '6' is out of range [0,6)"},
        {"bool index out of range", afterRegistration([] { (void)opt<bool>(-2147483647 - 1); }),
         "Opts: index '-2147483648' is out of range [0,6)"},
        {"unknown key", afterRegistration([] { (void)opt("v"); }), "Opts: unknown key 'v'"},
        {"unknown long key", afterRegistration([longText] { (void)opt<std::string>(longText); }),
         "Opts: unknown key '" + longPart + "'"},
        {"bool by index", afterRegistration([] { (void)opt<bool>(3); }),
         "Opts: opt by index '3': expected bool true/false or 0/1 but 'v' found"},
        {"bool by index, program name", afterRegistration([] { (void)opt<bool>(0); }),
         "Opts: opt by index '0': expected bool true/false or 0/1 but 'gen' found"},
        {"bool by key", afterRegistration([] { (void)opt<bool>("b"); }),
         "Opts: key 'b': expected bool true/false or 0/1 but 'yes' found"},
        {"bool by key, case matters",
         [] {
             // Bool parsing is case-sensitive: "TRUE" is refused where "true" is accepted.
             CommandLine line({"gen", "-v", "TRUE"});
             registerGen(line.argc(), line.argv(), 1);
             (void)opt<bool>("v");
         },
         "Opts: key 'v': expected bool true/false or 0/1 but 'TRUE' found"},
        {"bool by key, long texts",
         [longText] {
             // The same 80-character text serves as key and value, so both quotes in the message
             // are shortened alike.
             CommandLine line({"gen", "-" + longText, longText});
             registerGen(line.argc(), line.argv(), 1);
             (void)opt<bool>(longText);
         },
         "Opts: key '" + longPart + "': expected bool true/false or 0/1 but '" + longPart + "' found"},
    });
}

TEST(Options, ExponentialNotationIsRewrittenWithoutTheExponent) {
    struct {
        const char* input;
        const char* result;
    } const cases[] = {
        {"1e9", "1000000000"},
        {"1.5e3", "1500"},
        {"1.5e1", "15"},
        {"2.5e-1", "0.25"},
        {"5e-3", "0.005"},
        {"10e-1", "1"},
        {"0e5", "0"},
        {"-1e3", "-1000"},
        {"-0e5", "-0"},
        {"+1.5e2", "150"},
        {"1e-", "1"},
        {"42", "42"},
        {"", ""},
        {"1.2.3", "1.2.3"},
        {"1E3", "1000"},
        {"12.50e0", "12.5"},
        {"100e0", "100"},
        {"5.e1", "50"},
        {".5e1", "5"},
        {".e1", "0"},
        {"1.5e-5", "0.000015"},
        {"123.456e-1", "12.3456"},
        {"123.456e+5", "12345600"},
        {"000123e-2", "1.23"},
        {"-5e-1", "-0.5"},
        {"0.000e3", "0"},
        {"-e-1", "-0"},
        {"1e+-2", "0.01"},
        {"1e00000000000000000001", "10"},
        {"12345678901234567890e-19", "1.234567890123456789"},
    };
    // Inputs without an exponent come back unchanged ("42", "", "1.2.3"); otherwise the point
    // moves by the exponent, a '+' is dropped, a '-' is kept even on zero ("-0e5" gives "-0"), and
    // leading and fractional trailing zeros go: "12.50e0" gives "12.5".
    for (const auto& c : cases)
        EXPECT_EQ(parseExponentialOptValue(c.input), c.result) << c.input;
    // Results are built in full, however long: 1e10000 yields a 1 and 10000 zeros, and
    // 2.5e-3000000 puts 2999999 zeros between the point and 25.
    EXPECT_EQ(parseExponentialOptValue("1e10000"), "1" + std::string(10000, '0'));
    EXPECT_EQ(parseExponentialOptValue("-1e-10000"), "-0." + std::string(9999, '0') + "1");
    EXPECT_EQ(parseExponentialOptValue("4E650367"), "4" + std::string(650367, '0'));
    EXPECT_EQ(parseExponentialOptValue("2.5e-3000000"), "0." + std::string(2999999, '0') + "25");
}

// Steps the point one place at a time, the way the rewriting is defined, for comparison.
std::string movePointStepByStep(const std::string& mantissa, int exponent) {
    std::string text = mantissa;
    bool negative = false;
    // A '+' is dropped first and a following '-' remembered, so only digits and the point move;
    // the sign returns at the end.
    if (!text.empty() && text[0] == '+')
        text.erase(0, 1);
    if (!text.empty() && text[0] == '-') {
        negative = true;
        text.erase(0, 1);
    }
    // Each positive step moves the point one digit right: with no point a zero is appended, a
    // final point turns into that zero, otherwise the point swaps with its right neighbour; "1.5"
    // with exponent 2 goes "15." then "150".
    for (int i = 0; i < exponent; i++) {
        const std::string::size_type point = text.find('.');
        if (point == std::string::npos)
            text += '0';
        else if (point + 1 == text.length())
            text[point] = '0';
        else
            std::swap(text[point], text[point + 1]);
    }
    // Each negative step moves it one digit left: with no point one is inserted before the last
    // digit, or alone if the text is empty; a leading point gets a zero after it; "5" with
    // exponent -3 goes ".5", ".05", ".005".
    for (int i = 0; i < -exponent; i++) {
        const std::string::size_type point = text.find('.');
        if (point == std::string::npos)
            text.insert(text.empty() ? 0 : text.length() - 1, 1, '.');
        else if (point == 0)
            text.insert(1, 1, '0');
        else
            std::swap(text[point], text[point - 1]);
    }
    // Leading zeros always go; trailing zeros go only when a point exists, so "100" keeps its
    // zeros while "0.010" becomes ".01" before the point is fixed up.
    while (!text.empty() && text[0] == '0')
        text.erase(0, 1);
    while (text.find('.') != std::string::npos && text.back() == '0')
        text.pop_back();
    // Empty text and a lone point both become "0", a trailing point is dropped and a leading one
    // gets a zero, so ".005" ends as "0.005".
    if (text.empty()) {
        text = "0";
    } else if (text.back() == '.') {
        text.pop_back();
        if (text.empty())
            text = "0";
    } else if (text[0] == '.') {
        text.insert(0, 1, '0');
    }
    // The sign is restored even when the digits reduce to "0", matching "-0e5" giving "-0".
    return negative ? "-" + text : text;
}

TEST(Options, PointMovesAsIfOnePlaceAtATime) {
    const char* const mantissas[] = {".",        "-",    "0",   "5",       "12",
                                     "1.5",      ".25",  "7.",  "0.010",   "100",
                                     "-123.456", "00.0", "+3.", "-0.0001", "987654321.012345678"};
    // Fifteen mantissas, among them a lone point, a lone dash and leading zeros, are each tried
    // with every exponent from -25 to 25.
    for (const char* mantissa : mantissas) {
        for (int exponent = -25; exponent <= 25; exponent++) {
            const std::string input = std::string(mantissa) + "e" + std::to_string(exponent);
            EXPECT_EQ(parseExponentialOptValue(input), movePointStepByStep(mantissa, exponent)) << input;
        }
    }
}

TEST(Options, IntegralAcceptsExactlyThe32BitRange) {
    struct {
        const char* text;
        int value;
    } const cases[] = {
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"000000000012", 12},
        {"1e9", 1000000000},
        {"1.5e1", 15},
        {"-", 0},
        {"-0", 0},
        {"-1e3", -1000},
        {"2.147483647e9", 2147483647},
        {"-2.147483648E9", -2147483647 - 1},
        {"00000000000000000000000000000000000000000000000000000000000000000000000000007", 7},
    };
    // Leading zeros do not count toward overflow, so a long run of zeros before 7 still reads as
    // 7, and a lone "-" reads as 0 when negatives are allowed.
    for (const auto& c : cases) {
        EXPECT_EQ(optValueToIntegral<int>(c.text, false), c.value) << c.text;
        // The non-negative form is checked only for texts without a leading dash, since "-0" and
        // "-" fail it even though their value is 0.
        if (c.value >= 0 && c.text[0] != '-') {
            EXPECT_EQ(optValueToIntegral<int>(c.text, true), c.value) << c.text;
        }
    }
}

TEST(Options, WiderIntegralsAcceptExactlyTheirRanges) {
    struct {
        // The fits flags say which of long long, unsigned int and unsigned long long hold the
        // value; "1.844674407370955161e19" expands to 18446744073709551610, within unsigned long
        // long but above long long.
        const char* text;
        bool fitsLongLong, fitsUnsigned, fitsUnsignedLongLong;
        long long asLongLong;
        unsigned long long asUnsigned;
    } const cases[] = {
        {"0", true, true, true, 0, 0},
        {"4294967295", true, true, true, 4294967295LL, 4294967295ULL},
        {"4294967296", true, false, true, 4294967296LL, 4294967296ULL},
        {"9223372036854775807", true, false, true, 9223372036854775807LL, 9223372036854775807ULL},
        {"9223372036854775808", false, false, true, 0, 9223372036854775808ULL},
        {"-9223372036854775808", true, false, false, -9223372036854775807LL - 1, 0},
        {"-9223372036854775809", false, false, false, 0, 0},
        {"18446744073709551615", false, false, true, 0, 18446744073709551615ULL},
        {"18446744073709551616", false, false, false, 0, 0},
        {"4e18", true, false, true, 4000000000000000000LL, 4000000000000000000ULL},
        {"1.844674407370955161e19", false, false, true, 0, 18446744073709551610ULL},
    };
    for (const auto& c : cases) {
        // Each conversion runs in its own child because a failed one ends the run; an empty out
        // then marks a failure rather than a value.
        const ChildResult wide =
            runInChild([&c] { std::printf("%lld", optValueToIntegral<long long>(c.text, false)); });
        EXPECT_EQ(wide.out, c.fitsLongLong ? std::to_string(c.asLongLong) : "") << c.text;
        const ChildResult u =
            runInChild([&c] { std::printf("%u", optValueToIntegral<unsigned int>(c.text, false)); });
        EXPECT_EQ(u.out, c.fitsUnsigned ? std::to_string(c.asUnsigned) : "") << c.text;
        const ChildResult ull =
            runInChild([&c] { std::printf("%llu", optValueToIntegral<unsigned long long>(c.text, false)); });
        EXPECT_EQ(ull.out, c.fitsUnsignedLongLong ? std::to_string(c.asUnsigned) : "") << c.text;
        // The table does not say which message each failure gives, so either the overflow message
        // or the non-negative one is accepted, each quoting the whole text.
        for (const ChildResult* r : {&wide, &u, &ull}) {
            if (r->out.empty()) {
                EXPECT_EQ(r->exitCode, 3) << c.text;
                EXPECT_TRUE(r->err == "FAIL Opts: integer overflow: expected integer but '" +
                                          std::string(c.text) + "' found\n" ||
                            r->err == "FAIL Opts: expected non-negative integer but '" + std::string(c.text) +
                                          "' found\n")
                    << c.text << ": " << r->err;
            }
        }
    }
}

TEST(Options, TypedReadsByKeyAndIndexWithDefaults) {
    const ChildResult r = registerAndRun(
        {"7", "-n", "2e5", "-m=4e18", "-u", "4294967295", "-w", "1.8e19", "-d", "2.5e-1", "-s", "text", "-v"},
        [] {
            // Exponential texts convert by type: 2e5 to int 200000, 4e18 to long long, 1.8e19 to
            // unsigned long long, and 2.5e-1 to 0.25 as double and long double; the bare flag v
            // reads as true.
            std::printf("%d %lld %u %llu %g %Lg %s %d|", opt<int>("n"), opt<long long>("m"),
                        opt<unsigned>("u"), opt<unsigned long long>("w"), opt<double>("d"),
                        opt<long double>("d"), opt<std::string>("s").c_str(), int(opt<bool>("v")));
            // Index 1 holds "7", the only non-option argument, read here as three types.
            std::printf("%d %lld %g|", opt<int>(1), opt<long long>(1), opt<double>(1));
            // A default is used only when the key is absent: n gives 200000 not 5, s gives "text",
            // and v stays true despite a false default.
            std::printf("%d %d %s %s %d %d", opt<int>("n", 5), opt<int>("absent", 5),
                        opt("s", "other").c_str(), opt("absent", "other").c_str(),
                        int(opt<bool>("absent", true)), int(opt<bool>("v", false)));
        });
    EXPECT_EQ(r.exitCode, 0) << r;
    EXPECT_EQ(r.out, "200000 4000000000000000000 4294967295 18000000000000000000 0.25 0.25 text 1|7 7 7|"
                     "200000 5 text other 1 1");
}

TEST(Options, TypedReadsFailWithTheConvertersMessages) {
    // Builds a body that registers "gen" plus args and then runs the read that should fail.
    auto after = [](const std::vector<std::string>& args, const std::function<void()>& body) {
        return [args, body] {
            std::vector<std::string> all = {"gen"};
            all.insert(all.end(), args.begin(), args.end());
            CommandLine line(all);
            registerGen(line.argc(), line.argv(), 1);
            body();
        };
    };
    // The last case shows a default does not rescue a present but malformed value: -n x still
    // fails the int read.
    expectFailures({
        {"int overflow", after({"-n", "3e9"}, [] { (void)opt<int>("n"); }),
         "Opts: integer overflow: expected integer but '3e9' found"},
        {"unsigned negative", after({"-n", "-1"}, [] { (void)opt<unsigned>("n"); }),
         "Opts: expected non-negative integer but '-1' found"},
        {"long long text", after({"-n", "abc"}, [] { (void)opt<long long>("n"); }),
         "Opts: expected integer but 'abc' found"},
        {"double text", after({"-d", "1,5"}, [] { (void)opt<double>("d"); }),
         "Opts: expected float number but '1,5' found"},
        {"absent key", after({"-n", "5"}, [] { (void)opt<int>("m"); }), "Opts: unknown key 'm'"},
        {"index out of range", after({"5"}, [] { (void)opt<int>(2); }),
         "Opts: index '2' is out of range [0,2)"},
        {"default of the wrong text", after({"-n", "x"}, [] { (void)opt<int>("n", 5); }),
         "Opts: expected integer but 'x' found"},
    });
}

TEST(Options, EnsureAllOptionsReadNamesTheOptionsNeverLookedUp) {
    struct {
        std::vector<std::string> args;
        std::string out;
        int exitCode;
        std::string err;
    } const cases[] = {
        {{"-n", "5", "-v", "--mode=x"}, "done", 0, ""},
        {{"-nn", "5", "-v"}, "", 3, "FAIL Opts: options given but never read: 'nn'\n"},
        {{"-a", "1", "-b", "2", "-n", "3", "-z"},
         "",
         3,
         "FAIL Opts: options given but never read: 'a', 'b', 'z'\n"},
        {{"10", "5"}, "done", 0, ""},
    };
    for (const auto& c : cases) {
        // Looking a key up through a default or has_opt marks it read, so only keys other than n,
        // v and mode are reported, sorted, quoted and comma-separated; reading n does not cover
        // "-nn".
        const ChildResult r = registerAndRun(c.args, [] {
            (void)opt<int>("n", 10);
            (void)has_opt("v");
            (void)opt("mode", "fast");
            // When unread keys remain this call ends the run, so "done" is missing from out.
            ensureAllOptionsRead();
            std::printf("done");
        });
        EXPECT_EQ(r.exitCode, c.exitCode) << r;
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }
}

TEST(Options, LongDoubleReadsDigitsAroundOnePoint) {
    struct {
        const char* text;
        long double value;
    } const cases[] = {
        {"1.5", 1.5L},    {"5.", 5.0L},      {".5", 0.5L},       {".", 0.0L},   {"-2.5", -2.5L},
        {"+1.5e0", 1.5L}, {"2.5e-1", 0.25L}, {"-1e3", -1000.0L}, {"007", 7.0L}, {"3e9", 3000000000.0L},
    };
    // Digits may sit on either side of one point, or neither ("." reads 0); leading zeros and an
    // exponent are allowed, with an exponent a '+' too, and these values are exact in binary so
    // equality holds.
    for (const auto& c : cases)
        EXPECT_EQ(optValueToLongDouble(c.text), c.value) << c.text;
    // 123.456 and 0.001 have no exact binary form, so these are compared within a tolerance.
    EXPECT_NEAR((double)optValueToLongDouble("123.456"), 123.456, 1e-12);
    EXPECT_NEAR((double)optValueToLongDouble("1e-3"), 0.001, 1e-15);

    // A lone dash reads as negative zero: equal to 0 but with the sign bit set, as is "-0e5",
    // while "0" stays positive.
    const long double negativeZero = optValueToLongDouble("-");
    EXPECT_EQ(negativeZero, 0.0L);
    EXPECT_TRUE(std::signbit(negativeZero));
    EXPECT_TRUE(std::signbit(optValueToLongDouble("-0e5")));
    EXPECT_FALSE(std::signbit(optValueToLongDouble("0")));
}

TEST(Options, ConverterFailuresEndTheRunWithTheirMessages) {
    // Long quotes keep the first 30 and last 31 characters around "...": the 70-digit number shows
    // "1", 29 zeros, "...", then 31 zeros.
    const std::string seventyDigits = "1" + std::string(69, '0');
    const std::string seventyPart = "1" + std::string(29, '0') + "..." + std::string(31, '0');
    // The 70-character mantissa text is shortened the same way, so its last 31 characters end with
    // "e1".
    const std::string longMantissa = std::string(68, '1') + "e1";
    const std::string longMantissaPart = std::string(30, '1') + "..." + std::string(29, '1') + "e1";
    // Each helper returns a body that calls one converter and discards the result, for
    // expectFailures to run.
    auto integral = [](std::string s, bool nonNegative) {
        return [s, nonNegative] { (void)optValueToIntegral<int>(s, nonNegative); };
    };
    auto real = [](std::string s) { return [s] { (void)optValueToLongDouble(s); }; };
    auto exponential = [](std::string s) { return [s] { (void)parseExponentialOptValue(s); }; };
    // A second sign in the exponent is quoted alone ("+5"), an empty mantissa gives the float
    // message with '' even after a '+', more than 20 characters in mantissa or exponent (a '+'
    // counted) are refused, and exponents 100000001, 2147483647 and -2147483648 are refused, the
    // last even with mantissa 0.
    expectFailures({
        {"integer empty", integral("", false), "Opts: expected integer but '' found"},
        {"integer with a point", integral("1.5", false), "Opts: expected integer but '1.5' found"},
        {"integer with a letter", integral("12a", false), "Opts: expected integer but '12a' found"},
        {"integer with a plus sign", integral("+5", false), "Opts: expected integer but '+5' found"},
        {"integer with two dashes", integral("--5", false), "Opts: expected integer but '--5' found"},
        {"integer negative", integral("-5", true), "Opts: expected non-negative integer but '-5' found"},
        {"integer negative zero", integral("-0", true), "Opts: expected non-negative integer but '-0' found"},
        {"integer lone dash", integral("-", true), "Opts: expected non-negative integer but '-' found"},
        {"integer 2^31", integral("2147483648", false),
         "Opts: integer overflow: expected integer but '2147483648' found"},
        {"integer -2^31-1", integral("-2147483649", false),
         "Opts: integer overflow: expected integer but '-2147483649' found"},
        {"integer 2^32", integral("4294967296", false),
         "Opts: integer overflow: expected integer but '4294967296' found"},
        {"integer 2^64", integral("18446744073709551616", false),
         "Opts: integer overflow: expected integer but '18446744073709551616' found"},
        {"integer 3e9", integral("3e9", false), "Opts: integer overflow: expected integer but '3e9' found"},
        {"integer 70 digits", integral(seventyDigits, false),
         "Opts: integer overflow: expected integer but '" + seventyPart + "' found"},
        {"integer 6000 digits", integral(std::string(6000, '9'), false),
         "Opts: integer overflow: expected integer but '" + std::string(30, '9') + "..." +
             std::string(31, '9') + "' found"},
        {"integer with a bad exponent", integral("1e1e1", false),
         "Opts: expected typical exponential notation but '1e1e1' found"},
        {"real empty", real(""), "Opts: expected float number but '' found"},
        {"real with a plus sign", real("+1.5"), "Opts: expected float number but '+1.5' found"},
        {"real with two points", real("1.2.3"), "Opts: expected float number but '1.2.3' found"},
        {"real with a comma", real("1,5"), "Opts: expected float number but '1,5' found"},
        {"real with two dashes", real("--1"), "Opts: expected float number but '--1' found"},
        {"exponent twice", exponential("1e2e3"),
         "Opts: expected typical exponential notation but '1e2e3' found"},
        {"exponent letters mixed", exponential("1E2e"),
         "Opts: expected typical exponential notation but '1E2e' found"},
        {"exponent empty", exponential("1e"), "Opts: expected typical exponential notation but '1e' found"},
        {"exponent only a plus", exponential("1e+"),
         "Opts: expected typical exponential notation but '1e+' found"},
        {"exponent with two plus signs", exponential("1e++5"), "Opts: expected integer but '+5' found"},
        {"exponent not an integer", exponential("1e1.5"), "Opts: expected integer but '1.5' found"},
        {"exponent outside 32 bits", exponential("1e2147483648"),
         "Opts: integer overflow: expected integer but '2147483648' found"},
        {"exponent of 21 characters", exponential("1e000000000000000000001"),
         "Opts: expected typical exponential notation but '1e000000000000000000001' found"},
        {"mantissa of 21 characters", exponential("123456789012345678901e1"),
         "Opts: expected typical exponential notation but '123456789012345678901e1' found"},
        {"mantissa of 21 characters with a plus", exponential("+12345678901234567890e1"),
         "Opts: expected typical exponential notation but '+12345678901234567890e1' found"},
        {"text starting with e", exponential("e5"), "Opts: expected float number but '' found"},
        {"mantissa only a plus", exponential("+e5"), "Opts: expected float number but '' found"},
        {"mantissa with two points", exponential("1.2.3e1"), "Opts: expected float number but '1.2.3' found"},
        {"long text quoted in part", exponential(longMantissa),
         "Opts: expected typical exponential notation but '" + longMantissaPart + "' found"},
        {"exponent above the bound", exponential("1e100000001"),
         "Opts: expected typical exponential notation but '1e100000001' found"},
        {"exponent below the bound", exponential("1e-100000001"),
         "Opts: expected typical exponential notation but '1e-100000001' found"},
        {"integer of 650368 digits", integral("4E650367", false),
         "Opts: integer overflow: expected integer but '4E650367' found"},
        {"largest exponent", exponential("1e2147483647"),
         "Opts: expected typical exponential notation but '1e2147483647' found"},
        {"smallest exponent", exponential("0e-2147483648"),
         "Opts: expected typical exponential notation but '0e-2147483648' found"},
    });
}

} // namespace
