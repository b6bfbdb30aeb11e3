// The generator toolkit's example programs (built from the single file) run as real processes: exact
// output for fixed command lines, the structure of larger tests, and their failures.
#include <gtest/gtest.h>

#include "support/child_process.h"

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Builds the same example path as the other end-to-end tests.
std::string example(const std::string& name) {
    return std::string(DAZEZIR_EXAMPLES_BIN_DIR) + "/example_" + name;
}

// Each output is compared byte for byte, so any change to the random sequence, the number
// formatting or option parsing breaks these cases. The options cases show that "2e5" is read as
// the integer 200000, that "-n=7" and "--verbose" forms work, and that "-9e18" is exact.
TEST(GeneratorExamples, PrintTheirPinnedOutput) {
    struct {
        const char* name;
        std::vector<std::string> args;
        const char* out;
    } const cases[] = {
        {"random_draws", {"1"}, "1 4815121916 blue p 67 3 blue\n0.932665 -0.653839\n"},
        {"combinatorics",
         {"1"},
         "1 3 5 4 6 2\n26 11 2 41 39\n703980665323 81167376180 560366597106\n5 12 1 2\n2 1 2 0\n"},
        {"trees",
         {"1"},
         "uniform 3-2 5-2 2-1 1-4 4-6\nlong 1-2 2-3 3-4 4-5 5-6\nwide 1-2 1-3 1-4 1-5 1-6\n"
         "caterpillar 1-2 2-3 1-4 3-5 2-6\nbinary 1-2 1-3 2-4 2-5 3-6\nconnected 1-3 2-1 4-5 1-4 4-3 4-2\n"
         "dag 2-3 3-5 1-2 2-5\nbipartite 1-4 1-5 2-3 2-5\n"},
        {"options", {"-n", "2e5", "-mode", "fast"}, "200000 1000000000000000000 0.5 fast 0\n"},
        {"options",
         {"-n=7", "--verbose", "-ratio", "2.5e-1", "-limit", "-9e18"},
         "7 -9000000000000000000 0.25 slow 1\n"},
        {"println", {}, "3 2.5 text more c\n5 -3 8\n-3 8\n3 5 -3 8\n1 2\n5,-3,8 [5 -3 8]\n"},
        {"generator",
         {"-n", "5", "-m", "6", "-q", "2"},
         "5 6 1 2\nQzmlrdpre 144.630\nEin 3609.424\nQsipx 3891.852\nAafgeykc 60.821\nOeskrbro 2420.729\n"
         "5 1 117165030433 5.39\n5 2 131628126076 12.22\n5 4 611333738291 7.51\n1 2 804501288342 23.57\n"
         "2 4 936029764313 9.62\n3 2 538554768788 7.81\n5 1 1\n5 1 1\n"},
        {"generator",
         {"-n", "4", "-kind", "path", "-weight", "3", "-parcels", "1e3", "-q", "2", "-hide", "false"},
         "4 3 4 2\nRrrvo 3962.782\nOfjiqityk 394.253\nXozyycpw 1663.876\nZhflmrdim 3996.032\n"
         "1 2 912723465110 23.88\n2 3 764446770056 6.67\n3 4 877950611891 8.81\n3 4 960\n3 1 40\n"},
    };
    for (const auto& c : cases) {
        const ChildResult r = runProgram(example(c.name), c.args);
        EXPECT_EQ(r.exitCode, 0) << c.name << ": " << r;
        EXPECT_EQ(r.out, c.out) << c.name;
        EXPECT_EQ(r.err, "") << c.name;
    }
}

// Each kind must produce n roads for the random kind and n - 1 for every tree shape. Every road
// must be distinct and within its ranges, the whole graph must be connected, and the parcel counts
// must add up to -parcels.
TEST(GeneratorExamples, GeneratorWritesAConnectedNetworkForEveryConnectedKind) {
    for (const char* kind : {"random", "tree", "path", "star", "caterpillar", "binary", "weighted"}) {
        const ChildResult r = runProgram(example("generator"), {"-n", "300", "-m", "900", "-q", "50", "-kind",
                                                                kind, "-weight", "-7", "-parcels", "100000"});
        ASSERT_EQ(r.exitCode, 0) << kind << ": " << r;
        std::istringstream in(r.out);
        int n = 0, roads = 0, depot = 0, q = 0;
        in >> n >> roads >> depot >> q;
        EXPECT_EQ(n, 300);
        EXPECT_EQ(roads, std::string(kind) == "random" ? 900 : 299) << kind;
        EXPECT_TRUE(depot >= 1 && depot <= n);
        std::string name, altitude;
        // The names and altitudes are read and thrown away only so that reading moves on to the
        // roads.
        for (int i = 0; i < n; i++)
            in >> name >> altitude;
        // Index 0 is never a vertex and always stays 0. The relabelling loop goes over it too, but
        // from is at least 1, so index 0 never matches.
        std::vector<int> component(size_t(n + 1));
        for (int v = 1; v <= n; v++)
            component[size_t(v)] = v;
        std::set<std::pair<int, int>> seen;
        for (int i = 0; i < roads; i++) {
            int a = 0, b = 0;
            long long length = 0;
            double toll = 0;
            in >> a >> b >> length >> toll;
            ASSERT_TRUE(a >= 1 && a <= n && b >= 1 && b <= n && a != b) << kind;
            EXPECT_TRUE(seen.insert(std::make_pair(std::min(a, b), std::max(a, b))).second) << kind;
            EXPECT_TRUE(length >= 1 && length <= 1000000000000LL && toll >= 0 && toll < 50) << kind;
            const int from = component[size_t(a)], to = component[size_t(b)];
            // Merges components by relabelling every entry equal to from, which costs O(n) per
            // road. That is fine for 300 vertices.
            for (int& c : component)
                if (c == from)
                    c = to;
        }
        for (int v = 1; v <= n; v++)
            EXPECT_EQ(component[size_t(v)], component[1]) << kind;
        long long parcels = 0;
        for (int i = 0; i < q; i++) {
            int a = 0, b = 0;
            long long count = 0;
            in >> a >> b >> count;
            EXPECT_NE(a, b);
            EXPECT_GE(count, 1);
            parcels += count;
        }
        EXPECT_EQ(parcels, 100000) << kind;
    }
}

TEST(GeneratorExamples, GeneratorFailsOnMisspelledAndImpossibleRequests) {
    struct {
        std::vector<std::string> args;
        const char* err;
    } const cases[] = {
        {{"-n", "5", "-kindd", "tree"}, "FAIL Opts: options given but never read: 'kindd'\n"},
        {{"-n", "5", "-kind", "cycle"}, "FAIL unknown kind 'cycle'\n"},
        {{"-m", "5"}, "FAIL Opts: unknown key 'n'\n"},
        {{"-n", "3e9"}, "FAIL Opts: integer overflow: expected integer but '3e9' found\n"},
        {{"-n", "5", "-m", "11"},
         "FAIL connectedGraph(n, m): 11 edges do not fit among 10 pairs of vertices\n"},
        {{"-n", "5", "-q", "3", "-parcels", "2"},
         "FAIL random_t::partition: 2 is not a sum of 3 parts of at least 1\n"},
    };
    for (const auto& c : cases) {
        const ChildResult r = runProgram(example("generator"), c.args);
        EXPECT_EQ(r.exitCode, 3) << r;
        EXPECT_EQ(r.err, c.err);
    }
}

TEST(GeneratorExamples, OptionsExampleNamesTheOptionsNeverRead) {
    // "--mod=fast" counts as the option "mod". The unread names are listed sorted, and nothing is
    // printed before the failure.
    const ChildResult r = runProgram(example("options"), {"-n", "5", "-nn", "6", "--mod=fast"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "FAIL Opts: options given but never read: 'mod', 'nn'\n");
}

} // namespace
