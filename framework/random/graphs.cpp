// Random trees and graphs: Pruefer decoding, the shaped trees, distinct edge sets by rejection or by their
// complement, relabelling and orientation.
#include "random/graphs.h"

#include <string>

namespace dazezir {

namespace {

typedef std::vector<std::pair<int, int>> GraphsEdges;

DAZEZIR_INLINE void graphsCheckCount(int n, const char* operation) {
    if (n <= 0)
        __dazezir_fail(std::string(operation) + ": n must be positive");
}

// A set of 64-bit keys with open addressing; the capacity is fixed at construction.
class GraphsKeySet {
public:
    explicit GraphsKeySet(unsigned long long expected) {
        size_t capacity = 16;
        while (capacity < 2 * expected + 2)
            capacity *= 2;
        keys.assign(capacity, 0);
        occupied.assign(capacity, false);
    }
    // Adds key; false when it was there already.
    bool insert(unsigned long long key) {
        const size_t slot = find(key);
        if (occupied[slot])
            return false;
        occupied[slot] = true;
        keys[slot] = key;
        return true;
    }
    bool contains(unsigned long long key) const { return occupied[find(key)]; }

private:
    size_t find(unsigned long long key) const {
        const size_t mask = keys.size() - 1;
        size_t slot = size_t((key * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
        while (occupied[slot] && keys[slot] != key)
            slot = (slot + 1) & mask;
        return slot;
    }
    std::vector<unsigned long long> keys;
    std::vector<bool> occupied;
};

// The pairs a graph may use: unordered pairs of vertices of [0, n), distinct unless loops is set (bipartite
// false), or pairs of [0, n) x [0, n2) (bipartite true). A pair's key is u * width + v.
struct GraphsPairs {
    int n;
    int n2;
    bool bipartite;
    bool loops;
    unsigned long long width() const { return bipartite ? (unsigned long long)n2 : (unsigned long long)n; }
    unsigned long long total() const {
        if (bipartite)
            return (unsigned long long)n * (unsigned long long)n2;
        return (unsigned long long)n * (unsigned long long)(loops ? n + 1 : n - 1) / 2;
    }
    unsigned long long key(int u, int v) const {
        return (unsigned long long)u * width() + (unsigned long long)v;
    }
    // One pair drawn as the header describes; false when it is rejected. With loops, only u <= v is kept,
    // so that a loop is as likely as any other pair.
    bool draw(unsigned long long& drawn) const {
        int u = rnd.next(n);
        int v = rnd.next(bipartite ? n2 : n);
        if (!bipartite) {
            if (loops ? u > v : u == v)
                return false;
            if (u > v)
                std::swap(u, v);
        }
        drawn = key(u, v);
        return true;
    }
    std::pair<int, int> pairOf(unsigned long long k) const {
        return std::make_pair(int(k / width()), int(k % width()));
    }
};

// Adds count distinct pairs, none of them in taken, to edges (as keys).
DAZEZIR_INLINE void graphsAddPairs(const GraphsPairs& pairs, unsigned long long count, GraphsKeySet& taken,
                                   std::vector<unsigned long long>& edges) {
    for (unsigned long long added = 0; added < count;) {
        unsigned long long drawn = 0;
        if (pairs.draw(drawn) && taken.insert(drawn)) {
            edges.push_back(drawn);
            added++;
        }
    }
}

// count more pairs: with multiEdges, count drawn pairs as they come; otherwise distinct pairs, none of them
// among the existing keys, drawn one by one while they are at most half of the free pairs, else the free
// pairs minus a drawn set of the ones left out, in increasing order.
DAZEZIR_INLINE std::vector<unsigned long long>
graphsChoosePairs(const GraphsPairs& pairs, unsigned long long count,
                  const std::vector<unsigned long long>& existing, bool multiEdges, const char* operation) {
    const unsigned long long total = pairs.total();
    if (multiEdges && (count == 0 || total != 0)) {
        if (count > 400000000ULL)
            __dazezir_fail(std::string(operation) + ": too many edges (" + vtos(count + existing.size()) +
                           ")");
        std::vector<unsigned long long> chosen((size_t)count);
        for (size_t i = 0; i < chosen.size(); i++)
            while (!pairs.draw(chosen[i])) {
            }
        return chosen;
    }
    const unsigned long long free = total - existing.size();
    if (count > free)
        __dazezir_fail(std::string(operation) + ": " + vtos((unsigned long long)(count + existing.size())) +
                       " edges do not fit among " + vtos(total) + " pairs of vertices");
    const bool dense = count > free / 2;
    // Beyond this, the edges (or, when dense, the pairs to enumerate) could not be held in memory.
    if (count > 400000000ULL || (dense && total > 800000000ULL))
        __dazezir_fail(std::string(operation) + ": too many edges (" + vtos(count + existing.size()) + ")");
    std::vector<unsigned long long> chosen;
    GraphsKeySet taken(existing.size() + (dense ? free - count : count));
    for (size_t i = 0; i < existing.size(); i++)
        taken.insert(existing[i]);
    if (!dense) {
        chosen.reserve(size_t(count));
        graphsAddPairs(pairs, count, taken, chosen);
        return chosen;
    }
    std::vector<unsigned long long> leftOut;
    graphsAddPairs(pairs, free - count, taken, leftOut);
    chosen.reserve(size_t(count));
    for (int u = 0; u < pairs.n; u++)
        for (int v = pairs.bipartite ? 0
                     : pairs.loops   ? u
                                     : u + 1;
             v < (pairs.bipartite ? pairs.n2 : pairs.n); v++)
            if (!taken.contains(pairs.key(u, v)))
                chosen.push_back(pairs.key(u, v));
    return chosen;
}

DAZEZIR_INLINE GraphsEdges graphsShift(const GraphsEdges& edges, int first) {
    GraphsEdges shifted(edges);
    for (size_t i = 0; i < shifted.size(); i++) {
        shifted[i].first += first;
        shifted[i].second += first;
    }
    return shifted;
}

// The edges of a tree (from 0) given by the parent of every vertex but the root 0: (parent, v).
DAZEZIR_INLINE GraphsEdges graphsFromParents(const std::vector<int>& parent, int first) {
    GraphsEdges edges;
    edges.reserve(parent.size());
    for (size_t v = 1; v < parent.size(); v++)
        edges.push_back(std::make_pair(parent[v] + first, int(v) + first));
    return edges;
}

// The Pruefer decoding of a uniformly drawn sequence, from 0.
DAZEZIR_INLINE GraphsEdges graphsUniformTree(int n) {
    GraphsEdges edges;
    if (n < 2)
        return edges;
    std::vector<int> code((size_t)(n - 2));
    for (size_t i = 0; i < code.size(); i++)
        code[i] = rnd.next(n);
    std::vector<int> degree((size_t)n, 1);
    for (size_t i = 0; i < code.size(); i++)
        degree[size_t(code[i])]++;
    edges.reserve(size_t(n - 1));
    // The smallest leaf is found by a pointer that only moves forward, except when removing a leaf makes its
    // neighbour a leaf below the pointer: that neighbour is then the next leaf at once.
    int pointer = 0;
    while (degree[size_t(pointer)] != 1)
        pointer++;
    int leaf = pointer;
    for (size_t i = 0; i < code.size(); i++) {
        const int neighbour = code[i];
        edges.push_back(std::make_pair(leaf, neighbour));
        degree[size_t(leaf)] = 0;
        if (--degree[size_t(neighbour)] == 1 && neighbour < pointer) {
            leaf = neighbour;
        } else {
            pointer++;
            while (degree[size_t(pointer)] != 1)
                pointer++;
            leaf = pointer;
        }
    }
    edges.push_back(std::make_pair(leaf, n - 1));
    return edges;
}

DAZEZIR_INLINE GraphsEdges graphsFromKeys(const GraphsPairs& pairs,
                                          const std::vector<unsigned long long>& keys) {
    GraphsEdges edges;
    edges.reserve(keys.size());
    for (size_t i = 0; i < keys.size(); i++)
        edges.push_back(pairs.pairOf(keys[i]));
    return edges;
}

DAZEZIR_INLINE void graphsCheckEdgeCount(long long m, const char* operation) {
    if (m < 0)
        __dazezir_fail(std::string(operation) + ": m must be non-negative");
}

} // namespace

DAZEZIR_INLINE std::vector<std::pair<int, int>> randomTree(int n, int first) {
    graphsCheckCount(n, "randomTree(n)");
    return graphsShift(graphsUniformTree(n), first);
}

DAZEZIR_INLINE std::vector<std::pair<int, int>> pathTree(int n, int first) {
    graphsCheckCount(n, "pathTree(n)");
    std::vector<int> parent((size_t)n, 0);
    for (int v = 1; v < n; v++)
        parent[size_t(v)] = v - 1;
    return graphsFromParents(parent, first);
}

DAZEZIR_INLINE std::vector<std::pair<int, int>> starTree(int n, int first) {
    graphsCheckCount(n, "starTree(n)");
    return graphsFromParents(std::vector<int>(size_t(n), 0), first);
}

DAZEZIR_INLINE std::vector<std::pair<int, int>> caterpillarTree(int n, int spine, int first) {
    graphsCheckCount(n, "caterpillarTree(n, spine)");
    if (spine < 1 || spine > n)
        __dazezir_fail("caterpillarTree(n, spine): spine must be in [1, n]");
    std::vector<int> parent((size_t)n, 0);
    for (int v = 1; v < n; v++)
        parent[size_t(v)] = v < spine ? v - 1 : rnd.next(spine);
    return graphsFromParents(parent, first);
}

DAZEZIR_INLINE std::vector<std::pair<int, int>> karyTree(int n, int k, int first) {
    graphsCheckCount(n, "karyTree(n, k)");
    if (k < 1)
        __dazezir_fail("karyTree(n, k): k must be positive");
    std::vector<int> parent((size_t)n, 0);
    for (int v = 1; v < n; v++)
        parent[size_t(v)] = (v - 1) / k;
    return graphsFromParents(parent, first);
}

DAZEZIR_INLINE std::vector<std::pair<int, int>> weightedTree(int n, int w, int first) {
    graphsCheckCount(n, "weightedTree(n, w)");
    std::vector<int> parent((size_t)n, 0);
    for (int v = 1; v < n; v++)
        parent[size_t(v)] = rnd.wnext(v, w);
    return graphsFromParents(parent, first);
}

DAZEZIR_INLINE std::vector<std::pair<int, int>> randomGraph(int n, long long m, int first, bool loops,
                                                            bool multiEdges) {
    graphsCheckCount(n, "randomGraph(n, m)");
    graphsCheckEdgeCount(m, "randomGraph(n, m)");
    const GraphsPairs pairs = {n, 0, false, loops};
    return graphsShift(graphsFromKeys(pairs, graphsChoosePairs(pairs, (unsigned long long)m,
                                                               std::vector<unsigned long long>(), multiEdges,
                                                               "randomGraph(n, m)")),
                       first);
}

DAZEZIR_INLINE std::vector<std::pair<int, int>> connectedGraph(int n, long long m, int first, bool loops,
                                                               bool multiEdges) {
    graphsCheckCount(n, "connectedGraph(n, m)");
    if (m < (long long)n - 1)
        __dazezir_fail("connectedGraph(n, m): " + vtos(m) + " edges cannot connect " + vtos(n) + " vertices");
    const GraphsPairs pairs = {n, 0, false, loops};
    if (!multiEdges && (unsigned long long)m > pairs.total())
        __dazezir_fail("connectedGraph(n, m): " + vtos(m) + " edges do not fit among " + vtos(pairs.total()) +
                       " pairs of vertices");
    GraphsEdges edges = graphsUniformTree(n);
    std::vector<unsigned long long> treeKeys(edges.size());
    for (size_t i = 0; i < edges.size(); i++)
        treeKeys[i] =
            pairs.key(std::min(edges[i].first, edges[i].second), std::max(edges[i].first, edges[i].second));
    const GraphsEdges extra =
        graphsFromKeys(pairs, graphsChoosePairs(pairs, (unsigned long long)m - treeKeys.size(), treeKeys,
                                                multiEdges, "connectedGraph(n, m)"));
    edges.insert(edges.end(), extra.begin(), extra.end());
    return graphsShift(edges, first);
}

DAZEZIR_INLINE std::vector<std::pair<int, int>> randomDag(int n, long long m, int first) {
    graphsCheckCount(n, "randomDag(n, m)");
    return randomGraph(n, m, first);
}

DAZEZIR_INLINE std::vector<std::pair<int, int>> bipartiteGraph(int n1, int n2, long long m, int first,
                                                               bool multiEdges) {
    if (n1 <= 0 || n2 <= 0)
        __dazezir_fail("bipartiteGraph(n1, n2, m): n1 and n2 must be positive");
    graphsCheckEdgeCount(m, "bipartiteGraph(n1, n2, m)");
    const GraphsPairs pairs = {n1, n2, true, false};
    GraphsEdges edges = graphsFromKeys(pairs, graphsChoosePairs(pairs, (unsigned long long)m,
                                                                std::vector<unsigned long long>(), multiEdges,
                                                                "bipartiteGraph(n1, n2, m)"));
    for (size_t i = 0; i < edges.size(); i++) {
        edges[i].first += first;
        edges[i].second += first + n1;
    }
    return edges;
}

DAZEZIR_INLINE void relabel(std::vector<std::pair<int, int>>& edges, int n, int first) {
    const std::vector<int> permutation = rnd.perm(n);
    for (size_t i = 0; i < edges.size(); i++) {
        const long long u = (long long)edges[i].first - first, v = (long long)edges[i].second - first;
        if (u < 0 || u >= n || v < 0 || v >= n)
            __dazezir_fail("relabel(edges, n): an edge has a vertex outside [" + vtos(first) + ", " +
                           vtos((long long)first + n - 1) + "]");
        edges[i] = std::make_pair(first + permutation[size_t(u)], first + permutation[size_t(v)]);
    }
}

DAZEZIR_INLINE void flipEdges(std::vector<std::pair<int, int>>& edges) {
    for (size_t i = 0; i < edges.size(); i++)
        if (rnd.next(2) == 1)
            std::swap(edges[i].first, edges[i].second);
}

} // namespace dazezir
