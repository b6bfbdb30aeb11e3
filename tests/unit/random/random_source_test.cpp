// Unit tests of the random source: the draw forms, seeding, shuffle, registerGen and the rand/srand traps.
#include <gtest/gtest.h>

#include "dazezir.h"
#include "support/child_process.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The state left by a registration without arguments, equal in its low 48 bits to the initial state.
const long long kRegisteredSeed = 165151356488275LL;

// A source at the given state, independent of the global rnd.
random_t sourceAt(long long seed) {
    random_t source;
    source.seed = seed;
    return source;
}

// Restores random_t::version after a test that changes it.
class VersionScope {
public:
    // random_t::version is static, so a test that changes it must put it back or later tests would
    // draw differently.
    explicit VersionScope(int version) : saved(random_t::version) { random_t::version = version; }
    ~VersionScope() { random_t::version = saved; }

private:
    int saved;
};

// The default state differs from kRegisteredSeed above the low 48 bits, yet five draws of each
// agree, so those upper bits do not reach the output.
TEST(RandomSource, InitialStateDrawsLikeTheRegisteredEmptyCommandLine) {
    random_t initial;
    random_t registered = sourceAt(kRegisteredSeed);
    EXPECT_EQ(initial.seed, 3905348978240129619LL);
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(initial.next(1000000000LL), registered.next(1000000000LL));
}

// The first draw of next(1000000000LL) and the state after it are pinned under version 1.
TEST(RandomSource, DrawsMatchTheReferenceValues) {
    VersionScope version(1);
    random_t source = sourceAt(kRegisteredSeed);
    EXPECT_EQ(source.next(1000000000LL), 158260521LL);
    EXPECT_EQ(source.seed, 232346274586821LL);

    struct {
        int bits;
        int version;
        long long value;
        long long seedAfter;
    } const cases[] = {
        {63, 1, 2822981260158260521LL, 232346274586821LL},
        {63, 0, 2822981258385599124LL, 232346274586821LL},
        {31, 1, 657276543LL, 86150551107426LL},
        {48, 1, 86150551107426LL, 86150551107426LL},
    };
    // The 31- and 48-bit draws take one step of the state, and the 48-bit value is that new state
    // itself; 63 bits take a second step and end where next(1000000000LL) did. Versions 0 and 1
    // step alike but build different 63-bit values.
    for (const auto& c : cases) {
        VersionScope scope(c.version);
        random_t s = sourceAt(kRegisteredSeed);
        EXPECT_EQ(s.nextBits(c.bits), c.value) << c.bits << " bits, version " << c.version;
        EXPECT_EQ(s.seed, c.seedAfter);
    }
}

// next(8) ends in the one-step state of the 31-bit draw, so a power of two takes a single step; a
// count like 10 may reject a value and step again.
TEST(RandomSource, IntDrawsUseOneStepForPowersOfTwoAndRejectionOtherwise) {
    random_t powerOfTwo = sourceAt(kRegisteredSeed);
    EXPECT_EQ(powerOfTwo.next(8), 2);
    EXPECT_EQ(powerOfTwo.seed, 86150551107426LL);
    random_t other = sourceAt(kRegisteredSeed);
    EXPECT_EQ(other.next(10), 3);
}

// The full int range holds 2^32 values, more than int can count; a hundred draws must still
// succeed, and a range of one value returns it.
TEST(RandomSource, FullIntRangeIsAValidRange) {
    random_t source = sourceAt(kRegisteredSeed);
    for (int i = 0; i < 100; i++)
        source.next(-2147483647 - 1, 2147483647);
    random_t single = sourceAt(kRegisteredSeed);
    EXPECT_EQ(single.next(7, 7), 7);
}

// The ten values end in the same order perm(10) draws from this seed, and the printed state pins
// how far shuffle moves rnd. The empty shuffle comes after the print, so it is exercised without
// changing the expected text.
TEST(RandomSource, ShuffleDrawsOnePositionPerElement) {
    const ChildResult r = runInChild([] {
        rnd.seed = kRegisteredSeed;
        std::vector<int> values = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        shuffle(values.begin(), values.end());
        for (int v : values)
            std::printf("%d ", v);
        std::printf("%lld", rnd.seed);
        std::vector<int> empty;
        shuffle(empty.begin(), empty.end());
    });
    EXPECT_EQ(r.out, "2 6 9 0 8 4 3 7 5 1 162823758456810");
}

// The bytes 0xE9 and 0xFF are above 127, so the pinned value fixes their signed reading. With argc
// 1 only the program name is passed, and the result is kRegisteredSeed.
TEST(RandomSource, SeedHashesArgumentBytesAsSignedChars) {
    char program[] = "gen";
    char ten[] = "10";
    char five[] = "5";
    char wide[] = "\xE9\x61\xFF";
    char* tenFive[] = {program, ten, five};
    char* wideFive[] = {program, wide, five};
    random_t source;
    source.setSeed(3, tenFive);
    EXPECT_EQ(source.seed, 60931167204538LL);
    source.setSeed(3, wideFive);
    EXPECT_EQ(source.seed, 117541475776741LL);
    source.setSeed(1, tenFive);
    EXPECT_EQ(source.seed, kRegisteredSeed);
}

// A failing call, its label and the exact message expected on stderr; a null err skips the message
// check.
struct FailureCase {
    const char* name;
    void (*body)();
    const char* err;
};

// Each call must end the child with exit code 3. An int range whose end is below its start fails
// through next(long long n), the count to - from + 1 being 0 for (5, 4).
TEST(RandomSource, InvalidDrawsAndTrapsFailWithExitCode3) {
    const FailureCase cases[] = {
        {"next(long long 0)", [] { rnd.next(0LL); },
         "FAIL random_t::next(long long n): n must be positive\n"},
        {"next(long long -5)", [] { rnd.next(-5LL); },
         "FAIL random_t::next(long long n): n must be positive\n"},
        {"next(int 0)", [] { rnd.next(0); }, "FAIL random_t::next(int n): n must be positive\n"},
        {"next(int -1)", [] { rnd.next(-1); }, "FAIL random_t::next(int n): n must be positive\n"},
        {"next(5, 4)", [] { rnd.next(5, 4); }, "FAIL random_t::next(long long n): n must be positive\n"},
        {"nextBits(64)", [] { rnd.nextBits(64); },
         "FAIL random_t::nextBits(int bits): n must be less than 64\n"},
        {"rand", [] { (void)std::rand(); }, "FAIL Don't use rand(), use rnd.next() instead\n"},
        {"srand", [] { std::srand(42); },
         "FAIL Don't use srand(), you should use 'registerGen(argc, argv, 1);' to initialize generator seed "
         "by hash "
         "code of the command line params. The third parameter is randomGeneratorVersion (currently the "
         "latest is 1) "
         "[ignored seed=42].\n"},
    };
    for (const FailureCase& c : cases) {
        const ChildResult r = runInChild(c.body);
        EXPECT_EQ(r.exitCode, 3) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
    }
    // 63 bits is the widest draw accepted, one below the failing 64.
    EXPECT_EQ(runInChild([] { rnd.nextBits(63); }).exitCode, 0);
}

// The bad version is reported before "registered" can print, so the failure comes before any other
// effect.
TEST(RandomSource, RegisterGenRejectsVersionsOtherThan0And1BeforeAnythingElse) {
    for (int version : {2, -1}) {
        const ChildResult r = runInChild([version] {
            char program[] = "gen";
            char* argv[] = {program};
            registerGen(1, argv, version);
            std::printf("registered");
        });
        EXPECT_EQ(r.exitCode, 3);
        EXPECT_EQ(r.err, "FAIL Random generator version is expected to be 0 or 1.\n");
        EXPECT_EQ(r.out, "");
    }
}

// registerGen seeds rnd exactly as setSeed does for the same arguments (60931167204538 in
// SeedHashesArgumentBytesAsSignedChars), sets dazezirMode to 3 and stores the version.
TEST(RandomSource, RegisterGenSeedsAndSetsTheRole) {
    const ChildResult r = runInChild([] {
        char program[] = "gen";
        char ten[] = "10";
        char five[] = "5";
        char* argv[] = {program, ten, five};
        registerGen(3, argv, 1);
        std::printf("%lld %d %d", rnd.seed, int(dazezirMode), random_t::version);
    });
    EXPECT_EQ(r.exitCode, 0) << r;
    EXPECT_EQ(r.out, "60931167204538 3 1");
}

// Without the version argument, registerGen writes the advice to stderr and goes on with version 0
// instead of failing.
TEST(RandomSource, TwoArgumentRegisterGenAdvisesAndUsesVersion0) {
    const ChildResult r = runInChild([] {
        char program[] = "gen";
        char* argv[] = {program};
        registerGen(1, argv);
        std::printf("%d", random_t::version);
    });
    EXPECT_EQ(r.out, "0");
    EXPECT_EQ(
        r.err,
        "Use registerGen(argc, argv, 0) or registerGen(argc, argv, 1). The third parameter stands for the "
        "random "
        "generator version. If you are trying to compile old generator use macro -DUSE_RND_AS_BEFORE_087 or "
        "registerGen(argc, argv, 0). Version 1 has been released on Spring, 2013. Use it to write new "
        "generators.\n\n");
}

// Draws pinned on the registered seed: each helper's exact values, so any change of draw order shows.
TEST(RandomDraws, EveryHelperDrawsItsPinnedValues) {
    // Every case uses the global rnd, reset per case. Some share draws: next(2^64 - 1) and next(0,
    // 2^64 - 1) agree, next(10.0) scales the value next() draws, perm(10) matches the shuffle of
    // ten values, and the first distinct value over 1000000000 equals the first
    // next(1000000000LL).
    struct {
        const char* name;
        std::function<std::string()> draw;
        const char* expected;
    } const cases[] = {
        {"next(unsigned)",
         [] {
             // A braced list evaluates left to right, so the three draws land in the order shown.
             return join(std::vector<unsigned>{rnd.next(10u), rnd.next(10u), rnd.next(10u)});
         },
         "1 4 5"},
        {"next(size_t)", [] { return vtos((unsigned long long)rnd.next(std::vector<int>(1000).size())); },
         "521"},
        {"next(2^64 - 1)", [] { return vtos(rnd.next(18446744073709551615ULL)); }, "5645962520316521042"},
        {"next(long long range)",
         [] {
             return join(std::vector<long long>{rnd.next(4000000000LL, 5000000000LL),
                                                rnd.next(4000000000LL, 5000000000LL)});
         },
         "4335279264 4849598327"},
        {"next(whole 64-bit range)", [] { return vtos(rnd.next(0ULL, 18446744073709551615ULL)); },
         "5645962520316521042"},
        {"next()", [] { return format("%.17g", rnd.next()); }, "0.30606824151494527"},
        {"next(double)", [] { return format("%.17g", rnd.next(10.0)); }, "3.0606824151494525"},
        {"next(double, double)", [] { return format("%.17g", rnd.next(-1.5, 2.25)); },
         "-0.35224409431895554"},
        {"pattern", [] { return rnd.next("[a-z]{%d}", 8); }, "mzbmweyy"},
        {"wnext(n, 3)",
         [] {
             // Weight 3 mostly gives high values and -3 low ones, e.g. 96 and 92 against 21 and 0.
             return join(std::vector<int>{rnd.wnext(100, 3), rnd.wnext(100, 3), rnd.wnext(100, 3)});
         },
         "96 38 92"},
        {"wnext(n, -3)",
         [] {
             return join(std::vector<int>{rnd.wnext(100, -3), rnd.wnext(100, -3)});
         },
         "21 0"},
        {"wnext(n, 1000)",
         [] {
             return join(std::vector<int>{rnd.wnext(1000000, 1000), rnd.wnext(1000000, 1000)});
         },
         "998817 998887"},
        {"wnext ranges",
         [] { return vtos(rnd.wnext(-10LL, 10LL, 2)) + " " + vtos(rnd.wnext(1, 1000, -100)); }, "10 12"},
        {"wnext reals", [] { return format("%.17g %.17g", rnd.wnext(1.0, 2), rnd.wnext(0.0, 1.0, -50)); },
         "0.9300528598161375 0.022947263881076596"},
        {"perm", [] { return join(rnd.perm(10)); }, "2 6 9 0 8 4 3 7 5 1"},
        {"perm from 1", [] { return join(rnd.perm(5, 1)); }, "3 4 2 1 5"},
        {"distinct of a large range", [] { return join(rnd.distinct(6, 1000000000)); },
         "158260521 906230828 161530667 759650142 203284531 997989945"},
        {"distinct of a small range", [] { return join(rnd.distinct(6, 1, 8)); }, "2 6 8 3 4 5"},
        {"partition", [] { return join(rnd.partition(5, 20)); }, "2 6 4 1 7"},
        {"partition with parts from 0", [] { return join(rnd.partition(5, 3, 0)); }, "0 1 0 1 1"},
        {"any",
         [] {
             // any of a container and any of an iterator range each draw one element, here "c"
             // then "b".
             const std::vector<std::string> v = {"a", "b", "c", "d"};
             return rnd.any(v) + rnd.any(v.begin(), v.end());
         },
         "cb"},
    };
    for (const auto& c : cases) {
        rnd.seed = kRegisteredSeed;
        EXPECT_EQ(c.draw(), c.expected) << c.name;
    }
}

// The static_asserts fix each overload's result type: int stays int, a mixed range takes the wider
// type, and short promotes to int.
TEST(RandomDraws, OverloadsKeepTheirTypesAndTheExistingDraws) {
    random_t source;
    std::vector<int> v(10);
    static_assert(std::is_same<decltype(source.next(10)), int>::value, "int stays int");
    static_assert(std::is_same<decltype(source.next(1000000000LL)), long long>::value, "");
    static_assert(std::is_same<decltype(source.next(v.size())), size_t>::value, "");
    static_assert(std::is_same<decltype(source.next(1, 5)), int>::value, "");
    static_assert(std::is_same<decltype(source.next(1, 5LL)), long long>::value, "the wider type");
    static_assert(std::is_same<decltype(source.next(short(1), 5)), int>::value, "");
    static_assert(std::is_same<decltype(source.next(1u, 5ULL)), unsigned long long>::value, "");
    static_assert(std::is_same<decltype(source.next(0.0, 1.0)), double>::value, "");
    static_assert(std::is_same<decltype(source.wnext(1, 5LL, 2)), long long>::value, "");
    static_assert(std::is_same<decltype(source.perm(5)), std::vector<int>>::value, "");
    static_assert(std::is_same<decltype(source.distinct(5, 10LL)), std::vector<long long>>::value, "");

    // Every other integer type draws as next(long long) does for the same count; a range draws from plus
    // next(long long) of its count, so the int range and the long long range agree too.
    for (long long n : {1LL, 7LL, 10LL, 1000000000LL, 2147483647LL}) {
        // Five sources at one state; for n = 2147483647 the int range -3 to n - 4 still has
        // exactly n values.
        random_t reference = sourceAt(kRegisteredSeed), unsignedSource = sourceAt(kRegisteredSeed),
                 sizeSource = sourceAt(kRegisteredSeed), rangeSource = sourceAt(kRegisteredSeed),
                 intRangeSource = sourceAt(kRegisteredSeed);
        for (int i = 0; i < 20; i++) {
            const long long expected = reference.next(n);
            EXPECT_EQ((long long)unsignedSource.next((unsigned)n), expected) << n;
            EXPECT_EQ((long long)sizeSource.next((size_t)n), expected) << n;
            // A range of n values starting at 5 must give 5 plus the same draw.
            EXPECT_EQ(rangeSource.next(5LL, 5LL + n - 1), 5 + expected) << n;
            EXPECT_EQ((long long)intRangeSource.next(-3, int(n - 4)), expected - 3) << n;
        }
    }
}

TEST(RandomDraws, ValuesStayInTheirRangesOverManySeeds) {
    for (long long seed = 1; seed <= 300; seed++) {
        random_t source = sourceAt(seed * 1000003);
        // Only that the whole signed range is accepted is checked; any value is valid.
        const long long wide = source.next(-9223372036854775807LL - 1, 9223372036854775807LL);
        (void)wide;
        // The upper half of the unsigned range, starting above the largest long long.
        const unsigned long long huge = source.next(9223372036854775808ULL, 18446744073709551615ULL);
        EXPECT_GE(huge, 9223372036854775808ULL);
        const long long big = source.next(4000000000LL, 5000000000LL);
        EXPECT_TRUE(big >= 4000000000LL && big <= 5000000000LL) << big;
        const double unit = source.next();
        EXPECT_TRUE(unit >= 0 && unit < 1) << unit;
        // A width near 1e300 must still stay inside the bounds.
        const double real = source.next(-1e-300, 1e300);
        EXPECT_TRUE(real >= -1e-300 && real < 1e300) << real;
        // A range only a few representable doubles wide must not round onto its upper bound.
        const double narrow = source.next(1.0, 1.0000000000000004);
        EXPECT_TRUE(narrow >= 1.0 && narrow < 1.0000000000000004) << narrow;
        // Weights from -1000000000 to 2147483647 must keep int, unsigned 64-bit and real results
        // in range.
        for (int w : {-1000000000, -40, -2, 0, 2, 40, 2147483647}) {
            const int x = source.wnext(10, w);
            EXPECT_TRUE(x >= 0 && x < 10) << w;
            const unsigned long long y = source.wnext(5ULL, 18446744073709551615ULL, w);
            EXPECT_GE(y, 5ULL) << w;
            const double z = source.wnext(2.0, 3.0, w);
            EXPECT_TRUE(z >= 2.0 && z < 3.0) << w;
        }
        const int size = int(source.next(1, 50));
        std::vector<int> permutation = source.perm(size, 3);
        std::sort(permutation.begin(), permutation.end());
        for (int i = 0; i < size; i++)
            EXPECT_EQ(permutation[size_t(i)], i + 3);
        // From -5 to range - 6 holds exactly range values, so the first request must return every
        // one of them, the second half of them, and the third draws from 10^12 values.
        for (long long range : {(long long)size, 2LL * size, 1000000000000LL}) {
            std::vector<long long> values = source.distinct(size, -5LL, range - 6);
            EXPECT_EQ(values.size(), size_t(size));
            EXPECT_EQ(std::set<long long>(values.begin(), values.end()).size(), size_t(size)) << range;
            for (long long value : values)
                EXPECT_TRUE(value >= -5 && value <= range - 6) << range;
        }
        // The sum is minPart per part plus 0 to 100 extra, so every request is possible.
        for (int minPart : {0, 1, 3}) {
            const std::vector<int> parts =
                source.partition(size, size * minPart + int(source.next(0, 100)), minPart);
            EXPECT_EQ(parts.size(), size_t(size));
            for (int part : parts)
                EXPECT_GE(part, minPart);
        }
        // A long long sum of 10^18 must come back exactly as the total of the parts.
        const std::vector<long long> sum = source.partition(size, 1000000000000000000LL);
        EXPECT_EQ(std::accumulate(sum.begin(), sum.end(), 0LL), 1000000000000000000LL);
    }
}

// Pearson's statistic of observed counts against expected probabilities.
double chiSquare(const std::map<std::string, int>& observed, const std::map<std::string, double>& probability,
                 int draws) {
    double statistic = 0;
    // Only the expected outcomes are summed, so one never drawn adds its full expected count;
    // outcomes not listed are left to the caller.
    for (const auto& entry : probability) {
        const auto found = observed.find(entry.first);
        const double count = found == observed.end() ? 0 : found->second;
        const double expected = entry.second * draws;
        statistic += (count - expected) * (count - expected) / expected;
    }
    return statistic;
}

// The upper 0.1% points of the chi-square distribution by degrees of freedom: a fixed seed either passes or
// not, so these checks cannot flake; a biased helper fails them by far.
double chiSquareLimit(size_t outcomes) {
    // Index outcomes - 1 is the degrees of freedom; 17 outcomes is the most the table covers.
    const double limits[] = {0,     10.83, 13.82, 16.27, 18.47, 20.52, 22.46, 24.32, 26.12,
                             27.88, 29.59, 31.26, 32.91, 34.53, 36.12, 37.70, 39.25};
    return limits[outcomes - 1];
}

// Exact probabilities: 6 orders of 3; compositions of 5 into 3 positive parts, C(4, 2) = 6; of 3
// into 3 parts from 0, C(5, 2) = 10; ordered pairs of distinct values below 4, 12.
TEST(RandomDraws, SmallCasesAreUniform) {
    struct {
        const char* name;
        std::function<std::string()> draw;
        std::map<std::string, double> probability;
    } cases[] = {
        {"perm(3)", [] { return join(rnd.perm(3)); }, {}},
        {"partition(3, 5)", [] { return join(rnd.partition(3, 5)); }, {}},
        {"partition(3, 3, 0)", [] { return join(rnd.partition(3, 3, 0)); }, {}},
        {"distinct(2, 4)", [] { return join(rnd.distinct(2, 4)); }, {}},
        {"wnext(4, 1)", [] { return vtos(rnd.wnext(4, 1)); }, {}},
        {"wnext(4, 40)", [] { return vtos(rnd.wnext(4, 40)); }, {}},
        {"wnext(4, -40)", [] { return vtos(rnd.wnext(4, -40)); }, {}},
    };
    for (const char* p : {"0 1 2", "0 2 1", "1 0 2", "1 2 0", "2 0 1", "2 1 0"})
        cases[0].probability[p] = 1.0 / 6;
    for (int a = 1; a <= 3; a++)
        for (int b = 1; a + b <= 4; b++)
            cases[1].probability[join(std::vector<int>{a, b, 5 - a - b})] = 1.0 / 6;
    for (int a = 0; a <= 3; a++)
        for (int b = 0; a + b <= 3; b++)
            cases[2].probability[join(std::vector<int>{a, b, 3 - a - b})] = 1.0 / 10;
    for (int a = 0; a < 4; a++)
        for (int b = 0; b < 4; b++)
            if (a != b)
                cases[3].probability[join(std::vector<int>{a, b})] = 1.0 / 12;
    for (int x = 0; x < 4; x++) {
        // wnext(4, 1) is distributed as the larger of two uniform draws: P(x) = ((x+1)^2 -
        // x^2)/16, so 3 has 7/16.
        cases[4].probability[vtos(x)] = ((x + 1) * (x + 1) - x * x) / 16.0;
        // Weight 40 gives the largest of 41 draws; weight -40 mirrors it onto the smallest.
        cases[5].probability[vtos(x)] = std::pow((x + 1) / 4.0, 41) - std::pow(x / 4.0, 41);
        cases[6].probability[vtos(3 - x)] = cases[5].probability[vtos(x)];
    }
    // Outcomes too rare to expect in the draws are merged into their neighbours' check by leaving them out.
    for (auto& c : cases) {
        rnd.seed = kRegisteredSeed;
        const int draws = 6000;
        std::map<std::string, int> observed;
        for (int i = 0; i < draws; i++)
            observed[c.draw()]++;
        std::map<std::string, double> checked;
        // Outcomes expected fewer than 5 times are dropped; for wnext(4, 40) the value 2 has
        // probability (3/4)^41 - (1/2)^41, under 0.00001, so only 3 stays checked.
        for (const auto& entry : c.probability)
            if (entry.second * draws >= 5)
                checked[entry.first] = entry.second;
        // Any outcome outside the list fails, even one too rare to enter the statistic.
        for (const auto& entry : observed)
            EXPECT_TRUE(c.probability.count(entry.first)) << c.name << ": impossible outcome " << entry.first;
        EXPECT_LT(chiSquare(observed, checked, draws), chiSquareLimit(checked.size() + 1)) << c.name;
    }
}

// Messages name the overload that failed, so next(5LL, 4LL) reports from and to, unlike the int
// range in InvalidDrawsAndTrapsFailWithExitCode3. 1e308 * 10 overflows to infinity, which must be
// refused.
TEST(RandomDraws, ImpossibleRequestsFailWithTheirMessages) {
    const FailureCase cases[] = {
        {"next(0u)", [] { rnd.next(0u); }, "FAIL random_t::next(n): n must be positive\n"},
        {"next(5LL, 4LL)", [] { rnd.next(5LL, 4LL); },
         "FAIL random_t::next(from, to): from must not exceed to\n"},
        {"next(-1.0)", [] { rnd.next(-1.0); }, "FAIL random_t::next(double n): n must be positive\n"},
        {"next(2.0, 1.0)", [] { rnd.next(2.0, 1.0); },
         "FAIL random_t::next(double from, double to): from must not exceed to\n"},
        {"next(0.0, inf)", [] { rnd.next(0.0, 1e308 * 10); },
         "FAIL random_t::next(double from, double to): the bounds must be finite\n"},
        {"wnext(0, 1)", [] { rnd.wnext(0, 1); }, "FAIL random_t::wnext(n, w): n must be positive\n"},
        {"perm(-1)", [] { rnd.perm(-1); }, "FAIL random_t::perm(size, first): size must be non-negative\n"},
        {"distinct(5, 4)", [] { rnd.distinct(5, 4); },
         "FAIL random_t::distinct: cannot draw 5 distinct values from a range of 4\n"},
        {"distinct(1, 0)", [] { rnd.distinct(1, 0); },
         "FAIL random_t::distinct(size, n): n must be positive\n"},
        {"partition(4, 3)", [] { rnd.partition(4, 3); },
         "FAIL random_t::partition: 3 is not a sum of 4 parts of at least 1\n"},
        {"partition(0, 3)", [] { rnd.partition(0, 3); },
         "FAIL random_t::partition: 3 is not a sum of 0 parts of at least 1\n"},
        {"partition(2, 5, -1)", [] { rnd.partition(2, 5, -1); },
         "FAIL random_t::partition(size, sum, minPart): size, sum and minPart must be non-negative\n"},
        {"any of nothing", [] { rnd.any(std::vector<int>()); }, "FAIL random_t::any: the range is empty\n"},
        {"pattern", [] { rnd.next("[a-%s", "z"); }, nullptr},
    };
    for (const FailureCase& c : cases) {
        const ChildResult r = runInChild(c.body);
        EXPECT_EQ(r.exitCode, 3) << c.name;
        // A null message, as for the pattern, checks only the exit code.
        if (c.err != nullptr) {
            EXPECT_EQ(r.err, c.err) << c.name;
        }
    }
    // Zero parts summing to zero is a valid request.
    EXPECT_EQ(runInChild([] { (void)rnd.partition(0, 0); }).exitCode, 0);
}

} // namespace
