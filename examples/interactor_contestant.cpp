// A contestant for the guessing game of examples/interactor.cpp, written without the framework, as any
// contestant is: it reads n, then guesses by bisection until the interactor answers "=".
#include <cstdio>

int main() {
    int n = 0;
    if (std::scanf("%d", &n) != 1)
        return 1;
    int low = 1;
    int high = n;
    char reply[2];
    while (low <= high) {
        const int guess = low + (high - low) / 2;
        std::printf("%d\n", guess);
        std::fflush(stdout); // without it the guess waits in the buffer and both programs hang
        if (std::scanf("%1s", reply) != 1 || reply[0] == '=')
            return 0;
        if (reply[0] == '<')
            high = guess - 1;
        else
            low = guess + 1;
    }
    return 0;
}
