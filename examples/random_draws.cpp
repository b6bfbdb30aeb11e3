// Random draws of every kind: integers of any type, reals, strings from a pattern, weighted draws and a
// random element. Run as: random_draws 1
#include "dazezir.h"

#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    std::vector<std::string> colours = {"red", "green", "blue"};
    const int small = rnd.next(1, 6);                           // an int in [1, 6]
    const long long big = rnd.next(4000000000LL, 5000000000LL); // long long bounds, no narrowing
    const size_t index = rnd.next(colours.size());              // size_t, in [0, 3)
    const double unit = rnd.next();                             // a real in [0, 1)
    const double real = rnd.next(-1.0, 1.0);                    // a real in [-1, 1)
    const std::string word = rnd.next("[a-z]{%d}", small);      // a pattern, formatted printf-style
    const int high = rnd.wnext(100, 3);                         // the largest of 4 draws in [0, 100)
    const int low = rnd.wnext(1, 100, -3);                      // the smallest of 4 draws in [1, 100]
    const std::string colour = rnd.any(colours);                // one element of a container
    println(small, big, colours[index], word, high, low, colour);
    println(format("%.6f %.6f", unit, real));
}
