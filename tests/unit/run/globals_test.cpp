// Unit tests of the framework's global objects: the state every program starts from.
#include <gtest/gtest.h>

#include "dazezir.h"

#include <cmath>

namespace {

// The globals are read in this process, with no child. The test therefore holds only while nothing
// earlier in the same process has changed them.
TEST(Globals, StartInTheirInitialState) {
    EXPECT_EQ(dazezirMode, _unknown);
    EXPECT_TRUE(DazezirFinalizeGuard::alive);
    // The points start at positive infinity, which marks that no score was given. Quitting with
    // _points in that state is refused, as delivery_test checks.
    EXPECT_TRUE(std::isinf(__dazezir_points) && __dazezir_points > 0);
    EXPECT_EQ(__dazezir_testCase, -1);
    EXPECT_FALSE(__dazezir_hasTestCase);
    EXPECT_FALSE(appesMode);
    EXPECT_EQ(random_t::version, -1);
    EXPECT_EQ(__dazezir_format_buffer_usage_count, 0);
    EXPECT_EQ(resultName, "");
    EXPECT_EQ(checkerName, "untitled checker");
    EXPECT_EQ(dazezirFinalizeGuard.quitCount, 0);
    EXPECT_EQ(dazezirFinalizeGuard.readEofCount, 0);
    EXPECT_FALSE(tout.is_open());
    EXPECT_TRUE(__dazezir_argv.empty());
    EXPECT_TRUE(__dazezir_opts.empty());
    // The validator starts in the testset named tests, with an empty group and no log file name.
    EXPECT_EQ(validator.testset, "tests");
    EXPECT_EQ(validator.group, "");
    EXPECT_EQ(validator.testOverviewLogFileName, "");
    EXPECT_FALSE(validator.registeredFromCommandLine);
}

TEST(Globals, StreamsStartClosedInTheirRoles) {
    // All three streams start alike: closed, with no reader, not strict, and in _input mode. Other
    // tests give ouf its role by setting its mode to _output themselves.
    for (InStream* stream : {&inf, &ouf, &ans}) {
        EXPECT_EQ(stream->reader, nullptr);
        EXPECT_FALSE(stream->opened);
        EXPECT_FALSE(stream->strict);
        EXPECT_EQ(stream->mode, _input);
        EXPECT_EQ(stream->streamName, "");
        EXPECT_EQ(stream->lastReadLine, -1);
        EXPECT_EQ(stream->elementIndex, NO_ELEMENT_INDEX);
        EXPECT_EQ(stream->fileSizeLimit, 134217728);
        EXPECT_EQ(stream->tokenLengthLimit, 33554432);
        EXPECT_EQ(stream->messageLengthLimit, 32000);
    }
}

// outcomes is indexed by the verdict's numeric value. Index 4 repeats fail, index 8 is
// unexpected-eof, index 16 is partially-correct, and the gaps between them read reserved.
TEST(Globals, OutcomeNamesByVerdictValue) {
    const char* expected[17] = {
        "accepted", "wrong-answer",   "presentation-error", "fail",     "fail",     "points",   "reserved",
        "reserved", "unexpected-eof", "reserved",           "reserved", "reserved", "reserved", "reserved",
        "reserved", "reserved",       "partially-correct"};
    for (int i = 0; i < 17; i++)
        EXPECT_EQ(outcomes[i], expected[i]) << i;
}

} // namespace
