// A generator for the problem "Couriers": a road network of n towns (a line with n, the road count r, the
// depot and q), each town's name and altitude, r roads "a b length toll", and q deliveries "from to parcels"
// whose parcels add up to the total given. Run as: generator -n 10 -m 15 -q 4 -kind random
#include "dazezir.h"

#include <string>
#include <utility>
#include <vector>

typedef std::vector<std::pair<int, int>> Roads;

// The roads of the network, by the kind asked for; every kind but dag and bipartite is connected.
Roads drawRoads(const std::string& kind, int n, long long m, int weight) {
    if (kind == "random")
        return connectedGraph(n, m);
    if (kind == "sparse")
        return randomGraph(n, m);
    if (kind == "tree")
        return randomTree(n);
    if (kind == "path")
        return pathTree(n);
    if (kind == "star")
        return starTree(n);
    if (kind == "caterpillar")
        return caterpillarTree(n, (n + 1) / 2);
    if (kind == "binary")
        return karyTree(n, 2);
    if (kind == "weighted")
        return weightedTree(n, weight);
    if (kind == "dag")
        return randomDag(n, m);
    if (kind == "bipartite")
        return bipartiteGraph(n / 2, n - n / 2, m);
    quitf(_fail, "unknown kind '%s'", kind.c_str());
}

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    const int n = opt<int>("n");
    const long long m = opt<long long>("m", n - 1);
    const int q = opt<int>("q", 3);
    const std::string kind = opt<std::string>("kind", "random");
    const int weight = opt<int>("weight", 0);
    const long long maxLength = opt<long long>("max-length", 1000000000000LL);
    const unsigned long long parcels = opt<unsigned long long>("parcels", q);
    const bool hidden = opt<bool>("hide", true);
    ensureAllOptionsRead();

    Roads roads = drawRoads(kind, n, m, weight);
    if (hidden && kind != "dag") {
        relabel(roads, n);
        flipEdges(roads);
        shuffle(roads.begin(), roads.end());
    }
    const std::vector<int> towns = rnd.perm(n, 1);
    println(n, roads.size(), rnd.any(towns), q);
    // Each draw is a statement of its own: the order in which a call's arguments are evaluated differs
    // between compilers, and with it the test.
    for (int town = 1; town <= n; town++) {
        const std::string name = rnd.next("[A-Z][a-z]{%d}", rnd.next(2, 8));
        const double altitude = rnd.next(-100.0, 4000.0);
        println(name, format("%.3f", altitude));
    }
    for (size_t i = 0; i < roads.size(); i++) {
        const long long length = rnd.wnext(1LL, maxLength, weight);
        const double toll = rnd.wnext(50.0, -2);
        println(roads[i], length, format("%.2f", toll));
    }
    const std::vector<unsigned long long> split = rnd.partition(q, parcels);
    for (int i = 0; i < q; i++) {
        const std::vector<int> ends = rnd.distinct(2, 1, n);
        println(join(ends), split[size_t(i)]);
    }
}
