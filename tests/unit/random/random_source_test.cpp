// Unit tests of the random source: the draw forms, seeding, shuffle, registerGen and the rand/srand traps.
#include <gtest/gtest.h>

#include "dazezir.h"
#include "support/child_process.h"

#include <vector>

namespace {

// The state left by a registration without arguments, equal in its low 48 bits to the initial state.
const long long kRegisteredSeed = 165151356488275LL;

random_t sourceAt(long long seed) {
    random_t source;
    source.seed = seed;
    return source;
}

// Restores random_t::version after a test that changes it.
class VersionScope {
public:
    explicit VersionScope(int version) : saved(random_t::version) { random_t::version = version; }
    ~VersionScope() { random_t::version = saved; }

private:
    int saved;
};

TEST(RandomSource, InitialStateDrawsLikeTheRegisteredEmptyCommandLine) {
    random_t initial;
    random_t registered = sourceAt(kRegisteredSeed);
    EXPECT_EQ(initial.seed, 3905348978240129619LL);
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(initial.next(1000000000LL), registered.next(1000000000LL));
}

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
    for (const auto& c : cases) {
        VersionScope scope(c.version);
        random_t s = sourceAt(kRegisteredSeed);
        EXPECT_EQ(s.nextBits(c.bits), c.value) << c.bits << " bits, version " << c.version;
        EXPECT_EQ(s.seed, c.seedAfter);
    }
}

TEST(RandomSource, IntDrawsUseOneStepForPowersOfTwoAndRejectionOtherwise) {
    random_t powerOfTwo = sourceAt(kRegisteredSeed);
    EXPECT_EQ(powerOfTwo.next(8), 2);
    EXPECT_EQ(powerOfTwo.seed, 86150551107426LL);
    random_t other = sourceAt(kRegisteredSeed);
    EXPECT_EQ(other.next(10), 3);
}

TEST(RandomSource, FullIntRangeIsAValidRange) {
    random_t source = sourceAt(kRegisteredSeed);
    for (int i = 0; i < 100; i++)
        source.next(-2147483647 - 1, 2147483647);
    random_t single = sourceAt(kRegisteredSeed);
    EXPECT_EQ(single.next(7, 7), 7);
}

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

struct FailureCase {
    const char* name;
    void (*body)();
    const char* err;
};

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
    EXPECT_EQ(runInChild([] { rnd.nextBits(63); }).exitCode, 0);
}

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

} // namespace
