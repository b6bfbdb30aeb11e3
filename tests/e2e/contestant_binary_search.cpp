// A contestant for the guessing game of the example interactor, written without the framework: it reads the
// bound n, then guesses by bisection until it reads "=". With an argument it guesses that number forever.
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    int n = 0;
    if (std::scanf("%d", &n) != 1)
        return 1;
    int low = 1;
    int high = n;
    char reply[4];
    for (;;) {
        const int guess = argc > 1 ? std::atoi(argv[1]) : low + (high - low) / 2;
        std::printf("%d\n", guess);
        std::fflush(stdout);
        if (std::scanf("%3s", reply) != 1)
            return 0;
        if (reply[0] == '=')
            return 0;
        if (reply[0] == '<')
            high = guess - 1;
        else
            low = guess + 1;
    }
}
