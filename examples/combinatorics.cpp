// Permutations, distinct values and partitions. Run as: combinatorics 1
#include "dazezir.h"

#include <vector>

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    const std::vector<int> order = rnd.perm(6, 1);                       // 1..6 in random order
    const std::vector<int> lottery = rnd.distinct(5, 1, 49);             // 5 different numbers of [1, 49]
    const std::vector<long long> ids = rnd.distinct(3, 1000000000000LL); // 3 different values of [0, 10^12)
    const std::vector<int> parts = rnd.partition(4, 20);                 // 4 positive parts adding up to 20
    const std::vector<int> maybeEmpty = rnd.partition(4, 5, 0);          // 4 parts >= 0 adding up to 5
    println(order);
    println(lottery);
    println(ids);
    println(parts);
    println(maybeEmpty);
}
