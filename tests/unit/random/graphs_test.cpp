// Unit tests of the trees and graphs: pinned draws, structure over many seeds, uniform labelled trees on
// four vertices, and the failures of impossible requests.
#include <gtest/gtest.h>

#include "dazezir.h"
#include "support/child_process.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

// A list of edges as every helper here returns it, each pair naming its two end vertices in the
// order drawn; join prints the pairs flat, so "1 2 2 3" is the path 1-2-3.
typedef std::vector<std::pair<int, int>> Edges;

// The state every pinned case and statistical check resets rnd to before drawing, so expected
// values depend only on the calls that follow the reset.
const long long kRegisteredSeed = 165151356488275LL;

// Every case starts from the same state, so a helper that changes how many values it draws, or in
// which order, changes its expected string even when its edges stay valid.
TEST(Graphs, EveryFunctionDrawsItsPinnedEdges) {
    // Each case names its call for failure messages and gives join's text of the edge list the
    // call must return.
    struct {
        const char* name;
        std::function<Edges()> draw;
        const char* expected;
    } const cases[] = {
        {"randomTree", [] { return randomTree(8); }, "1 3 4 7 6 3 3 8 7 2 2 5 5 8"},
        {"randomTree from 0", [] { return randomTree(3, 0); }, "1 0 0 2"},
        {"pathTree", [] { return pathTree(4); }, "1 2 2 3 3 4"},
        {"starTree", [] { return starTree(4, 0); }, "0 1 0 2 0 3"},
        {"caterpillarTree", [] { return caterpillarTree(8, 3); }, "1 2 2 3 1 4 1 5 3 6 2 7 2 8"},
        {"karyTree", [] { return karyTree(7, 2); }, "1 2 1 3 2 4 2 5 3 6 3 7"},
        {"weightedTree", [] { return weightedTree(8, 2); }, "1 2 2 3 3 4 3 5 4 6 3 7 6 8"},
        {"randomGraph", [] { return randomGraph(6, 5); }, "1 4 2 6 1 5 3 4 1 3"},
        {"randomGraph, most pairs", [] { return randomGraph(5, 9); }, "1 2 1 3 1 4 1 5 2 3 2 5 3 4 3 5 4 5"},
        {"connectedGraph", [] { return connectedGraph(6, 7); }, "3 4 4 1 1 6 5 2 2 6 1 5 1 3"},
        {"randomDag", [] { return randomDag(6, 5); }, "1 4 2 6 1 5 3 4 1 3"},
        {"bipartiteGraph", [] { return bipartiteGraph(3, 4, 5); }, "1 7 3 7 2 6 2 4 3 6"},
        {"randomGraph with loops", [] { return randomGraph(4, 5, 1, true); }, "2 4 1 3 3 3 4 4 3 4"},
        {"randomGraph with loops and repeats", [] { return randomGraph(3, 6, 1, true, true); },
         "1 1 2 2 3 3 3 3 3 3 3 3"},
        {"connectedGraph with repeats", [] { return connectedGraph(3, 5, 1, false, true); },
         "2 1 1 3 1 3 1 2 2 3"},
        {"bipartiteGraph with repeats", [] { return bipartiteGraph(1, 2, 4, 1, true); }, "1 3 1 3 1 3 1 2"},
        {"relabel and flipEdges",
         [] {
             // The result must still be a path of four edges, 3-4-2-1-5: relabel gives the five
             // vertices new labels within [1, 5] and flipEdges reverses some edges, both drawing
             // from the reset state in this order.
             Edges e = pathTree(5);
             relabel(e, 5);
             flipEdges(e);
             return e;
         },
         "3 4 2 4 1 2 1 5"},
    };
    for (const auto& c : cases) {
        // Resetting the global rnd per case keeps each expected string independent of the cases
        // before it.
        rnd.seed = kRegisteredSeed;
        EXPECT_EQ(join(c.draw()), c.expected) << c.name;
    }
}

// Whether the edges join all of first, ..., first + n - 1 (union-find), every vertex in that range.
bool connects(const Edges& edges, int n, int first) {
    // Slot i stands for vertex first + i, so the labels first to first + n - 1 map to indices 0 to
    // n - 1.
    std::vector<int> parent((size_t)n);
    std::iota(parent.begin(), parent.end(), 0);
    // Finds the root of v and points every vertex on the way straight at it; std::function lets
    // the lambda call itself.
    std::function<int(int)> root = [&](int v) {
        return parent[size_t(v)] == v ? v : parent[size_t(v)] = root(parent[size_t(v)]);
    };
    // Each union of two roots lowers the count by one, so the edges connect the range exactly when
    // one component is left; with n = 1 and no edges that holds at once. Example: n = 3, first =
    // 1, edges (1,2),(2,3) take the count 3 to 2 to 1, true; a repeated edge finds equal roots and
    // changes nothing.
    int components = n;
    for (const auto& e : edges) {
        // A vertex outside the range means the edges do not belong to this vertex set, so the
        // answer is false whatever the rest holds.
        if (e.first < first || e.first >= first + n || e.second < first || e.second >= first + n)
            return false;
        const int a = root(e.first - first), b = root(e.second - first);
        if (a != b) {
            parent[size_t(a)] = b;
            components--;
        }
    }
    return components == 1;
}

// Whether the edges are distinct as unordered pairs and have no loops.
bool simple(const Edges& edges) {
    // Storing each edge as (min, max) makes (2,1) and (1,2) collide, so a reversed repeat counts
    // as a duplicate.
    std::set<std::pair<int, int>> seen;
    for (const auto& e : edges)
        if (e.first == e.second || !seen.insert(std::minmax(e.first, e.second)).second)
            return false;
    return true;
}

// Two hundred seeds give trees and graphs of 1 to 40 vertices labelled from -2 to 2, so single
// vertices, zero and negative labels are all covered.
TEST(Graphs, TreesAreTreesAndGraphsKeepTheirPromisesOverManySeeds) {
    for (long long seed = 1; seed <= 200; seed++) {
        rnd.seed = seed * 7919;
        const int n = rnd.next(1, 40);
        const int first = rnd.next(-2, 2);
        // A braced list evaluates its elements left to right, so the rnd.next calls for the spine
        // and the weight interleave with the tree draws in a fixed order and each seed reproduces.
        const std::vector<Edges> trees = {randomTree(n, first),  pathTree(n, first),
                                          starTree(n, first),    caterpillarTree(n, rnd.next(1, n), first),
                                          karyTree(n, 3, first), weightedTree(n, rnd.next(-100, 100), first)};
        for (const Edges& tree : trees) {
            // n - 1 edges that connect n vertices form a tree; for n = 1 the list is empty and
            // connects still holds.
            EXPECT_EQ(tree.size(), size_t(n - 1)) << seed;
            EXPECT_TRUE(connects(tree, n, first)) << seed << ": " << join(tree);
        }
        // The number of unordered pairs, e.g. 780 for n = 40, bounds the edges of a simple graph.
        const long long total = (long long)n * (n - 1) / 2;
        // From n - 1, the fewest edges that can connect n vertices, up to every pair.
        const long long m = rnd.next((long long)n - 1, total);
        Edges graph = connectedGraph(n, m, first);
        EXPECT_EQ(graph.size(), size_t(m));
        EXPECT_TRUE(simple(graph) && connects(graph, n, first)) << seed << ": " << join(graph);
        // Relabelling within the same range, reversing edges and reordering them must keep the
        // graph simple and connected.
        relabel(graph, n, first);
        flipEdges(graph);
        shuffle(graph.begin(), graph.end());
        EXPECT_TRUE(simple(graph) && connects(graph, n, first)) << seed;
        // Every edge of the DAG points from the smaller label to the larger, so no cycle can form.
        const Edges dag = randomDag(n, rnd.next(0LL, total), first);
        for (const auto& e : dag)
            EXPECT_LT(e.first, e.second);
        EXPECT_TRUE(simple(dag));
        // The second side has 1 to 10 vertices and m goes up to n * n2, every cross pair.
        const int n2 = rnd.next(1, 10);
        const Edges bipartite = bipartiteGraph(n, n2, rnd.next(0LL, (long long)n * n2), first);
        EXPECT_TRUE(simple(bipartite));
        // The first side holds labels first to first + n - 1 and the second the n2 labels after
        // them, with each edge listed first-side vertex first.
        for (const auto& e : bipartite)
            EXPECT_TRUE(e.first >= first && e.first < first + n && e.second >= first + n &&
                        e.second < first + n + n2);
    }
}

// The weight moves trees from nearly a star to nearly a path, checked here at the two extremes on
// 1000 vertices.
TEST(Graphs, WeightMovesTreesBetweenStarAndPath) {
    // The depth of the last vertex: near 1 for very negative weights, near n - 1 for very large ones.
    auto depthOfLast = [](const Edges& tree) {
        // Each edge is read as (parent, child), and the walk climbs from the last label,
        // tree.size() + 1, up to vertex 1.
        std::map<int, int> parent;
        for (const auto& e : tree)
            parent[e.second] = e.first;
        int depth = 0;
        for (int v = int(tree.size()) + 1; v != 1; v = parent[v])
            depth++;
        return depth;
    };
    rnd.seed = kRegisteredSeed;
    // At weight -1000000 the last vertex hangs within two steps of the root; at 1000000 its depth
    // is at least 990 of the 999 possible.
    EXPECT_LE(depthOfLast(weightedTree(1000, -1000000)), 2);
    EXPECT_GE(depthOfLast(weightedTree(1000, 1000000)), 990);
}

// Cayley's formula gives 4^2 = 16 labelled trees on four vertices, so 16000 draws expect 1000 of
// each.
TEST(Graphs, AllSixteenLabelledTreesOnFourVerticesAreEquallyLikely) {
    rnd.seed = kRegisteredSeed;
    const int draws = 16000;
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; i++) {
        Edges tree = randomTree(4);
        // Orienting each edge as (min, max) and sorting the list gives every tree one key,
        // whatever order or direction the helper drew.
        for (auto& e : tree)
            e = std::minmax(e.first, e.second);
        std::sort(tree.begin(), tree.end());
        counts[join(tree)]++;
    }
    // All 16 trees must appear for the statistic to have its 15 degrees of freedom.
    ASSERT_EQ(counts.size(), 16u);
    double statistic = 0;
    for (const auto& entry : counts)
        statistic += (entry.second - draws / 16.0) * (entry.second - draws / 16.0) / (draws / 16.0);
    // The upper 0.1% point for 15 degrees of freedom; the seed is fixed, so this cannot flake.
    EXPECT_LT(statistic, 37.70);
}

TEST(Graphs, RandomGraphsAreUniformWhetherDrawnOrLeftOut) {
    // 3 of the 6 pairs on 4 vertices are drawn one by one (20 graphs); 4 of them by drawing the 2 left out
    // (15 graphs). The limits are the upper 0.1% points for 19 and 14 degrees of freedom.
    struct {
        long long m;
        size_t graphs;
        double limit;
    } const cases[] = {{3, 20, 43.82}, {4, 15, 36.12}};
    for (const auto& c : cases) {
        rnd.seed = kRegisteredSeed;
        // Three hundred draws per possible graph, so each expected count is 300.
        const int draws = 300 * int(c.graphs);
        std::map<std::string, int> counts;
        for (int i = 0; i < draws; i++) {
            Edges graph = randomGraph(4, c.m);
            // Sorting makes the key independent of edge order; the count assertion then checks
            // that exactly the expected number of graphs turns up.
            std::sort(graph.begin(), graph.end());
            counts[join(graph)]++;
        }
        ASSERT_EQ(counts.size(), c.graphs);
        double statistic = 0;
        for (const auto& entry : counts)
            statistic += (entry.second - 300.0) * (entry.second - 300.0) / 300.0;
        EXPECT_LT(statistic, c.limit) << c.m;
    }
}

TEST(Graphs, LoopsAndRepeatedEdgesOnlyWhenAsked) {
    // Every pair of 3 vertices, the 3 loops included, is equally likely as the one edge of a graph with
    // loops; the limit is the upper 0.1% point for 5 degrees of freedom.
    rnd.seed = kRegisteredSeed;
    std::map<std::pair<int, int>, int> counts;
    // One edge on 3 vertices with loops allowed has 6 possible outcomes, so the 6000 draws expect
    // 1000 of each.
    for (int i = 0; i < 6000; i++)
        counts[randomGraph(3, 1, 1, true)[0]]++;
    ASSERT_EQ(counts.size(), 6u);
    double statistic = 0;
    for (const auto& entry : counts)
        statistic += (entry.second - 1000.0) * (entry.second - 1000.0) / 1000.0;
    EXPECT_LT(statistic, 20.52);

    for (long long seed = 1; seed <= 50; seed++) {
        rnd.seed = seed * 104729;
        const int n = rnd.next(2, 12);
        // n(n + 1)/2 is every pair plus every loop, e.g. 6 for n = 3, so with loops allowed the
        // request takes all of them and none may repeat.
        const Edges loops = randomGraph(n, (long long)n * (n + 1) / 2, 0, true);
        EXPECT_EQ((std::set<std::pair<int, int>>(loops.begin(), loops.end()).size()), loops.size());
        // With repeats allowed, 3n^2 edges exceed the n(n - 1)/2 pairs, yet each must stay a
        // non-loop with the smaller label first, within [0, n).
        const Edges repeats = randomGraph(n, 3LL * n * n, 0, false, true);
        EXPECT_EQ(repeats.size(), size_t(3 * n * n));
        for (const auto& e : repeats)
            EXPECT_TRUE(e.first < e.second && e.first >= 0 && e.second < n);
        // With loops and repeats allowed there must still be exactly 5n edges, and they must
        // connect the vertices 1 to n.
        const Edges connected = connectedGraph(n, 5LL * n, 1, true, true);
        EXPECT_EQ(connected.size(), size_t(5 * n));
        EXPECT_TRUE(connects(connected, n, 1));
        // min(n, n(n - 1)/2) is 1 for n = 2, 3 for n = 3 and n otherwise, always between n - 1 and
        // the pair count, so the default graph must come out simple.
        EXPECT_TRUE(simple(connectedGraph(n, std::min<long long>(n, (long long)n * (n - 1) / 2))));
    }
}

// Each request fails by ending the process, so it runs in a child that must exit with code 3 and
// write exactly the message. connectedGraph(5, 3) has fewer than the 4 edges 5 vertices need, and
// the other counts exceed n(n - 1)/2 or n1 * n2 pairs.
TEST(Graphs, ImpossibleRequestsFailWithTheirMessages) {
    struct {
        const char* name;
        // A plain function pointer, which only capture-free lambdas convert to.
        void (*body)();
        const char* err;
    } const cases[] = {
        {"randomTree(0)", [] { randomTree(0); }, "FAIL randomTree(n): n must be positive\n"},
        {"caterpillar spine 0", [] { caterpillarTree(5, 0); },
         "FAIL caterpillarTree(n, spine): spine must be in [1, n]\n"},
        {"karyTree(5, 0)", [] { karyTree(5, 0); }, "FAIL karyTree(n, k): k must be positive\n"},
        {"too few edges", [] { connectedGraph(5, 3); },
         "FAIL connectedGraph(n, m): 3 edges cannot connect 5 vertices\n"},
        {"too many edges", [] { connectedGraph(4, 7); },
         "FAIL connectedGraph(n, m): 7 edges do not fit among 6 pairs of vertices\n"},
        {"randomGraph(3, 4)", [] { randomGraph(3, 4); },
         "FAIL randomGraph(n, m): 4 edges do not fit among 3 pairs of vertices\n"},
        {"bipartiteGraph(2, 2, 5)", [] { bipartiteGraph(2, 2, 5); },
         "FAIL bipartiteGraph(n1, n2, m): 5 edges do not fit among 4 pairs of vertices\n"},
        {"relabel outside",
         [] {
             // Vertex 9 lies outside [1, 5], the range relabel(e, 5) maps.
             Edges e = {{1, 9}};
             relabel(e, 5);
         },
         "FAIL relabel(edges, n): an edge has a vertex outside [1, 5]\n"},
    };
    for (const auto& c : cases) {
        const ChildResult r = runInChild(c.body);
        EXPECT_EQ(r.exitCode, 3) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
    }
}

} // namespace
