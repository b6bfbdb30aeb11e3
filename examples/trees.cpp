// Trees and graphs as edge lists, with the optional hiding steps. Run as: trees 1
#include "dazezir.h"

#include <string>
#include <utility>
#include <vector>

typedef std::vector<std::pair<int, int>> Edges;

// One edge list per line: "u-v u-v ...".
void show(const char* name, const Edges& edges) {
    std::vector<std::string> texts;
    for (size_t i = 0; i < edges.size(); i++)
        texts.push_back(format("%d-%d", edges[i].first, edges[i].second));
    println(name, join(texts));
}

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    show("uniform", randomTree(6));      // uniform over all 6^4 labelled trees
    show("long", weightedTree(6, 100));  // parents near the newest vertex: path-like
    show("wide", weightedTree(6, -100)); // parents near the root: star-like
    show("caterpillar", caterpillarTree(6, 3));
    show("binary", karyTree(6, 2));
    Edges graph = connectedGraph(5, 6);  // connected, 6 edges, no loops or repeated edges
    relabel(graph, 5);                   // vertices renamed by a random permutation
    shuffle(graph.begin(), graph.end()); // edge order
    flipEdges(graph);                    // each edge's direction
    show("connected", graph);
    show("dag", randomDag(5, 4));
    show("bipartite", bipartiteGraph(2, 3, 4));
}
