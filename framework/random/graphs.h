// Random trees and graphs as edge lists drawn from rnd: uniform labelled trees, shaped trees, connected
// graphs, acyclic and bipartite graphs, and the optional relabelling and orientation steps.
#ifndef DAZEZIR_RANDOM_GRAPHS_H
#define DAZEZIR_RANDOM_GRAPHS_H

#include <utility>
#include <vector>

#include "random/random_source.h"

namespace dazezir {

// Every function returns its edges as pairs of vertices numbered first, ..., first + n - 1 (1-based unless
// first is given), in the order described; shuffle(edges.begin(), edges.end()), flipEdges and relabel are
// separate steps for hiding that order.

// A uniformly random labelled tree on n vertices: n - 2 draws rnd.next(n) form a Pruefer sequence, decoded
// in linear time; each edge is (leaf, its neighbour) in the order the leaves are removed.
std::vector<std::pair<int, int>> randomTree(int n, int first = 1);

// The path first, first + 1, ..., in order: edges (v, v + 1). No draws.
std::vector<std::pair<int, int>> pathTree(int n, int first = 1);

// The star around first: edges (first, v). No draws.
std::vector<std::pair<int, int>> starTree(int n, int first = 1);

// A caterpillar: the first spine vertices form a path, and each later vertex v hangs from spine vertex
// rnd.next(spine), drawn in order of v: edges (parent, v).
std::vector<std::pair<int, int>> caterpillarTree(int n, int spine, int first = 1);

// The complete k-ary tree in breadth-first numbering: the parent of v (from 0) is (v - 1) / k. No draws.
std::vector<std::pair<int, int>> karyTree(int n, int k, int first = 1);

// Each vertex v >= 1 (from 0) hangs from parent rnd.wnext(v, w), drawn in order of v: edges (parent, v).
// w = 0 gives a random recursive tree; large w trees long like a path, very negative w wide like a star.
std::vector<std::pair<int, int>> weightedTree(int n, int w, int first = 1);

// m distinct edges without loops, uniformly among the simple graphs with n vertices and m edges: pairs
// (u, v) of draws rnd.next(n), rnd.next(n) rejected when u == v or already taken, each kept as
// (min, max) in draw order. When m is more than half of the n(n - 1) / 2 pairs, the pairs left out are drawn
// that way instead and the edges are all the others in increasing order. With loops, the pairs (v, v) count
// too and a draw is rejected when u > v instead of u == v; with multiEdges, every draw that is not rejected
// is an edge, taken or not.
std::vector<std::pair<int, int>> randomGraph(int n, long long m, int first = 1, bool loops = false,
                                             bool multiEdges = false);

// A connected simple graph with n vertices and m edges: randomTree(n) first, then m - n + 1 more distinct
// edges drawn as randomGraph draws them (the tree's edges excluded). Needs n - 1 <= m <= n(n - 1) / 2.
// loops and multiEdges allow loops and repeated edges among the extra edges, as for randomGraph.
std::vector<std::pair<int, int>> connectedGraph(int n, long long m, int first = 1, bool loops = false,
                                                bool multiEdges = false);

// A random acyclic directed graph: the edges of randomGraph(n, m), each directed from its smaller vertex to
// its larger one (so first, ..., first + n - 1 is a topological order; relabel hides it).
std::vector<std::pair<int, int>> randomDag(int n, long long m, int first = 1);

// A bipartite graph with parts first, ..., first + n1 - 1 and first + n1, ..., first + n1 + n2 - 1 and m
// distinct edges (left, right): draws rnd.next(n1), rnd.next(n2), as randomGraph does for its pairs.
std::vector<std::pair<int, int>> bipartiteGraph(int n1, int n2, long long m, int first = 1,
                                                bool multiEdges = false);

// Renames the vertices first, ..., first + n - 1 by a random permutation p = rnd.perm(n): v becomes
// first + p[v - first].
void relabel(std::vector<std::pair<int, int>>& edges, int n, int first = 1);

// Swaps the ends of each edge, in order, when rnd.next(2) is 1 (one draw per edge).
void flipEdges(std::vector<std::pair<int, int>>& edges);

} // namespace dazezir

#endif
