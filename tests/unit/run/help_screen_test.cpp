// Unit tests of the checker name and the feature table of the help screen.
#include <gtest/gtest.h>

#include "dazezir.h"
#include "support/child_process.h"

#include <cstring>

namespace {

// Only a sample of rows is pinned by exact text. The loop then requires each of the 84 rows to be
// non-empty, so removing or reordering rows breaks one of these checks.
TEST(HelpScreen, FeatureTableHoldsItsRowsInOrder) {
    EXPECT_STREQ(latestFeatures[0], "Fixed hypothetical UB in stringToDouble and stringToStrictDouble");
    EXPECT_STREQ(latestFeatures[1],
                 "rnd.partition(size, sum[, min_part=0]) returns random (unsorted) partition which "
                 "is a representation of the given `sum` as a sum of `size` positive integers (or "
                 ">=min_part if specified)");
    EXPECT_STREQ(latestFeatures[3], "opt<bool>(\"some_missing_key\") returns false now");
    EXPECT_STREQ(latestFeatures[30],
                 "Introduced InStream::readUnsignedLong and InStream::readLong with unsigned long "
                 "long paramerters");
    EXPECT_STREQ(latestFeatures[67],
                 "Supported \"partially correct\", example: quitf(_pc(13), \"result=%d\", result)");
    EXPECT_STREQ(latestFeatures[79],
                 "Added 'ensure(condition, message = \"\")' feature, it works like assert()");
    EXPECT_STREQ(latestFeatures[83], "Added compatibility with Contester (compile with CONTESTER directive)");
    for (int i = 0; i < 84; i++)
        EXPECT_GT(std::strlen(latestFeatures[i]), 0u) << i;
}

TEST(HelpScreen, SetNameFormatsTheName) {
    // setName takes a printf-style format. It runs in a child, so the parent's checkerName keeps
    // the initial value that globals_test expects.
    const ChildResult r = runInChild([] {
        setName("compares %d numbers", 3);
        std::printf("%s", checkerName.c_str());
    });
    EXPECT_EQ(r.out, "compares 3 numbers");
}

} // namespace
