// Unit tests of the validator bookkeeping: bounds hits, features and the test overview log.
#include <gtest/gtest.h>

#include "dazezir.h"
#include "support/child_process.h"
#include "support/temp_files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// A default Validator has no bounds hits or features, writes no log file, uses the testset "tests"
// and an empty group, and its bounds tolerance is 1e-12.
TEST(Validator, StartsWithTheDocumentedValues) {
    const Validator v;
    EXPECT_FALSE(v.registeredFromCommandLine);
    EXPECT_EQ(v.testset, "tests");
    EXPECT_EQ(v.group, "");
    EXPECT_EQ(v.testOverviewLogFileName, "");
    EXPECT_TRUE(v.boundsHits.empty());
    EXPECT_TRUE(v.features.empty());
    EXPECT_TRUE(v.featuresHit.empty());
    EXPECT_EQ(ValidatorBoundsHit::EPS, 1e-12);
}

// A later hit can turn a flag on but never off: after (true,false) then (false,false), min stays
// true and max stays false, and (false,true) then adds max.
TEST(Validator, BoundsHitFlagsOnlyEverTurnOn) {
    Validator v;
    v.addBoundsHit("n", ValidatorBoundsHit(true, false));
    v.addBoundsHit("n", ValidatorBoundsHit(false, false));
    EXPECT_TRUE(v.boundsHits["n"].minValueHit);
    EXPECT_FALSE(v.boundsHits["n"].maxValueHit);
    v.addBoundsHit("n", ValidatorBoundsHit(false, true));
    EXPECT_TRUE(v.boundsHits["n"].minValueHit);
    EXPECT_TRUE(v.boundsHits["n"].maxValueHit);

    // A hit with both flags false still creates the entry, so the name is listed in the log even
    // when neither bound was reached.
    v.addBoundsHit("m", ValidatorBoundsHit(false, false));
    ASSERT_EQ(v.boundsHits.count("m"), 1u);
    EXPECT_FALSE(v.boundsHits["m"].minValueHit);
    EXPECT_FALSE(v.boundsHits["m"].maxValueHit);

    // A repeated name is recorded again after the map was emptied, and a name of the same length is another.
    v.boundsHits.clear();
    // After clear() the map is empty again, so "m" is recorded anew, and "k" is a separate key
    // although it has the same length as "m".
    v.addBoundsHit("m", ValidatorBoundsHit(false, false));
    v.addBoundsHit("k", ValidatorBoundsHit(false, false));
    EXPECT_EQ(v.boundsHits.size(), 2u);
}

// Digits, tabs, NUL and bytes above 127 each keep a name out of the map, while "x[i]" and the
// empty name are both recorded.
TEST(Validator, NamesWithDigitsOrRestrictedBytesAreNotRecorded) {
    Validator v;
    const std::string unfit[] = {"a1", "x[0]", "9", "tab\there", "caf\xC3\xA9", std::string("nul\0x", 5)};
    for (const std::string& name : unfit)
        v.addBoundsHit(name, ValidatorBoundsHit(true, true));
    EXPECT_TRUE(v.boundsHits.empty());
    v.addBoundsHit("x[i]", ValidatorBoundsHit(true, false));
    v.addBoundsHit("", ValidatorBoundsHit(false, true));
    EXPECT_EQ(v.boundsHits.size(), 2u);
}

// The log's lines follow byte order, so "B" (66) comes before "k" (107), and bounds lines come
// before feature lines; "k" shows both flags because its two hits are merged.
TEST(Validator, OverviewLogListsBoundsByBytesThenFeatures) {
    TempDir dir;
    Validator v;
    v.testOverviewLogFileName = dir.file("log.txt");
    v.addBoundsHit("n", ValidatorBoundsHit(true, false));
    v.addBoundsHit("m", ValidatorBoundsHit(false, false));
    v.addBoundsHit("k", ValidatorBoundsHit(false, true));
    v.addBoundsHit("k", ValidatorBoundsHit(true, false));
    v.addBoundsHit("B", ValidatorBoundsHit(false, false));
    v.features = {"tree", "big", "Z"};
    v.featuresHit = {"tree"};
    v.writeTestOverviewLog();
    EXPECT_EQ(readFile(dir.file("log.txt")), "\"B\":\n"
                                             "\"k\": min-value-hit max-value-hit\n"
                                             "\"m\":\n"
                                             "\"n\": min-value-hit\n"
                                             "feature \"Z\":\n"
                                             "feature \"big\":\n"
                                             "feature \"tree\": hit\n");
    // Writing clears the file name, which is why a second call writes nothing.
    EXPECT_EQ(v.testOverviewLogFileName, "");
}

// With nothing recorded the file is still opened, and its old content is replaced by an empty
// file.
TEST(Validator, OverviewLogIsWrittenAtMostOnceAndEmptyWhenNothingWasRecorded) {
    TempDir dir;
    Validator v;
    v.testOverviewLogFileName = dir.write("log.txt", "old content");
    v.writeTestOverviewLog();
    EXPECT_EQ(readFile(dir.file("log.txt")), "");

    // This second call finds the name already cleared by the first one, so the rewritten file
    // keeps its "kept" text.
    v.addBoundsHit("n", ValidatorBoundsHit(true, true));
    writeFile(dir.file("log.txt"), "kept");
    v.writeTestOverviewLog();
    EXPECT_EQ(readFile(dir.file("log.txt")), "kept");
}

TEST(Validator, NoOverviewLogWithoutAFileName) {
    TempDir dir;
    const ChildResult r = runInChild([&dir] {
        // The child works in the empty temporary folder, so any file written under an empty name
        // would show up there; exit code 90 marks a failed chdir rather than a failed test.
        if (chdir(dir.path().c_str()) != 0)
            std::exit(90);
        Validator v;
        v.addBoundsHit("n", ValidatorBoundsHit(true, true));
        v.writeTestOverviewLog();
    });
    EXPECT_EQ(r.exitCode, 0) << r;
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// Each failure is checked in its own child because a failed write ends that process with exit code
// 3 and a FAIL line on stderr.
TEST(Validator, OverviewLogFailuresEndTheRunWithFail) {
    TempDir dir;
    const std::string missing = dir.file("no-such-folder/log.txt");
    const ChildResult cannotOpen = runInChild([&missing] {
        validator.testOverviewLogFileName = missing;
        validator.writeTestOverviewLog();
    });
    EXPECT_EQ(cannotOpen.exitCode, 3);
    EXPECT_EQ(cannotOpen.err,
              "FAIL Validator::writeTestOverviewLog: can't test overview log to (" + missing + ")\n");

    // /dev/full accepts the open and fails when the buffered text is flushed at close.
    const ChildResult cannotClose = runInChild([] {
        // The open succeeds here and the failure comes at close, giving the second message; the
        // added hit makes sure there is text to flush.
        validator.testOverviewLogFileName = "/dev/full";
        validator.addBoundsHit("n", ValidatorBoundsHit(true, false));
        validator.writeTestOverviewLog();
    });
    EXPECT_EQ(cannotClose.exitCode, 3);
    EXPECT_EQ(cannotClose.err,
              "FAIL Validator::writeTestOverviewLog: can't close test overview log file (/dev/full)\n");
}

// The child sets the validator role itself, since features are accepted only in that mode.
TEST(Validator, FeaturesAreDeclaredThenMarked) {
    const ChildResult r = runInChild([] {
        dazezirMode = _validator;
        disableFinalizeGuard();
        addFeature("tree");
        addFeature("big");
        feature("tree");
        // Marking the same feature twice adds it to the hit set once, so the printed count is 1;
        // the loop prints "big" before "tree" because the declared features come out in sorted
        // order.
        feature("tree");
        for (const std::string& f : validator.features)
            std::printf("%s%s ", f.c_str(), validator.featuresHit.count(f) ? "+" : "");
        std::printf("%d", int(validator.featuresHit.size()));
    });
    EXPECT_EQ(r.exitCode, 0) << r;
    EXPECT_EQ(r.out, "big tree+ 1");
}

// One misuse case: a label for the report, a capture-free lambda to run in a fresh child, and the
// exact text expected on stderr.
struct FeatureFailure {
    const char* name;
    void (*body)();
    const char* err;
};

// Each body runs in its own child, so a role or feature set by one case never reaches the next.
TEST(Validator, FeatureMisuseFailsWithItsMessage) {
    const FeatureFailure cases[] = {
        {"addFeature outside a validator",
         [] {
             dazezirMode = _checker;
             addFeature("tree");
         },
         "FAIL Features are supported in validators only.\n"},
        {"feature outside a validator", [] { feature("tree"); },
         "FAIL Features are supported in validators only.\n"},
        {"declared twice",
         [] {
             dazezirMode = _validator;
             addFeature("tree");
             addFeature("tree");
         },
         "FAIL Feature tree registered twice.\n"},
        {"declared twice wins over restricted characters",
         [] {
             dazezirMode = _validator;
             // Inserting the name straight into the set skips the name check, so the following
             // addFeature hits the duplicate check first and fails with the "registered twice"
             // message.
             validator.features.insert("a\tb");
             addFeature("a\tb");
         },
         "FAIL Feature a\tb registered twice.\n"},
        {"declared with a control character",
         [] {
             dazezirMode = _validator;
             addFeature("a\tb");
         },
         "FAIL Feature name 'a\tb' contains restricted characters.\n"},
        {"declared with a byte above 127",
         [] {
             dazezirMode = _validator;
             addFeature("caf\xC3\xA9");
         },
         "FAIL Feature name 'caf\xC3\xA9' contains restricted characters.\n"},
        {"marked without declaration",
         [] {
             dazezirMode = _validator;
             feature("tree");
         },
         "FAIL Feature tree didn't registered via addFeature(feature).\n"},
        {"marked with restricted characters before the lookup",
         [] {
             dazezirMode = _validator;
             // The name check comes before the lookup, so an undeclared name with a control byte
             // gets the restricted-characters message rather than the not-registered one.
             feature("a\x01");
         },
         "FAIL Feature name 'a\x01' contains restricted characters.\n"},
    };
    for (const FeatureFailure& c : cases) {
        const ChildResult r = runInChild(c.body);
        EXPECT_EQ(r.exitCode, 3) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
    }
}

TEST(Validator, FinalizeGuardWritesTheLogEvenWhenTheTestIsRejected) {
    TempDir dir;
    const std::string log = dir.file("log.txt");
    const ChildResult r = runInChild([&log] {
        // What registerValidation sets: the role, and the guard's writer of the log.
        dazezirMode = _validator;
        dazezir::overviewLogWriter = [] { validator.writeTestOverviewLog(); };
        validator.testOverviewLogFileName = log;
        validator.addBoundsHit("n", ValidatorBoundsHit(true, false));
        addFeature("tree");
        addFeature("big");
        feature("big");
        // Rejecting the input ends the child with exit code 3, yet the log is still written; its
        // feature lines are sorted, so "big" comes before "tree" although "tree" was declared
        // first.
        inf.quit(_pe, "Expected EOLN");
    });
    EXPECT_EQ(r.exitCode, 3) << r;
    EXPECT_EQ(r.err, "FAIL Expected EOLN ()\n");
    EXPECT_EQ(readFile(log), "\"n\": min-value-hit\nfeature \"big\": hit\nfeature \"tree\":\n");
}

TEST(Validator, FinalizeGuardWritesTheLogAfterANormalEnd) {
    TempDir dir;
    const std::string log = dir.file("log.txt");
    const ChildResult r = runInChild([&log] {
        char program[] = "validator";
        char option[] = "--testOverviewLogFileName";
        char* argv[] = {program, option, const_cast<char*>(log.c_str())};
        // The option hands the log file name to the validator, so the file exists after a normal
        // exit even though nothing else names it.
        registerValidation(3, argv);
        disableFinalizeGuard();
        validator.addBoundsHit("m", ValidatorBoundsHit(false, false));
    });
    EXPECT_EQ(r.exitCode, 0) << r;
    EXPECT_EQ(readFile(log), "\"m\":\n");
}

} // namespace
