// An interactor for a guessing game: the input file holds the bound n and the secret in [1, n]. The
// interactor tells the contestant n, then answers each guess with "<" (the secret is smaller), ">" (larger)
// or "=". Finding the secret within 30 guesses is accepted. The number of guesses goes to the test-output
// file. Run: interactor input-file test-output-file [answer-file [report-file [-appes]]]
#include <cstdio>

#include "dazezir.h"

int main(int argc, char* argv[]) {
    registerInteraction(argc, argv);
    const int n = inf.readInt(1, 1000000000, "n");
    const int secret = inf.readInt(1, n, "secret");

    std::printf("%d\n", n);
    std::fflush(stdout);

    for (int guesses = 1; guesses <= 30; guesses++) {
        const int guess = ouf.readInt(1, n, "guess");
        if (guess == secret) {
            std::printf("=\n");
            std::fflush(stdout);
            tout << guesses << std::endl;
            quitf(_ok, "found %d in %d guesses", secret, guesses);
        }
        std::printf("%s\n", secret < guess ? "<" : ">");
        std::fflush(stdout);
    }
    quitf(_wa, "the secret %d was not found in 30 guesses", secret);
}
