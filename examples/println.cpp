// Printing lines of values, containers and ranges, and joining them into a string. Run as: println
#include "dazezir.h"

#include <string>
#include <utility>
#include <vector>

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    const std::vector<int> values = {5, -3, 8};
    println(3, 2.5, "text", std::string("more"), 'c');    // any printable values
    println(values);                                      // a container
    println(values.begin() + 1, values.end());            // an iterator range
    println(values.size(), values);                       // mixed
    println(std::make_pair(1, 2));                        // a pair as "first second"
    println(join(values, ","), "[" + join(values) + "]"); // join with or without a separator
}
