// Speed of the generator toolkit: permutations, distinct values, trees, graphs and println, each next to a
// hand-written equivalent or an absolute goal. Prints processor seconds (fastest of the repetitions) and
// PASS/FAIL against the goals. Usage: generator_bench [repetitions]
#include "dazezir.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <numeric>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// main replaces this with max(1, atoi(argv[1])), so an argument of 0 or one that is not a number
// still gives one run.
int repetitions = 5;
// Each timed body adds one element of its result here; the write to a volatile keeps the compiler
// from dropping the work as unused.
volatile long long sink = 0;

// The fastest processor time of body over the repetitions, each starting from the same seed.
double secondsOf(const std::function<void()>& body) {
    double best = 1e9;
    for (int i = 0; i < repetitions; i++) {
        // Resetting the seed before every repetition makes each run start from the same state, so
        // the minimum is taken over runs of the same work and rnd.perm and its hand-written
        // comparison start alike.
        rnd.seed = 165151356488275LL;
        // std::clock counts processor time of this process, so time spent waiting does not enter
        // the figure.
        const std::clock_t start = std::clock();
        body();
        best = std::min(best, double(std::clock() - start) / CLOCKS_PER_SEC);
    }
    return best;
}

// The same with standard output sent to /dev/null (and flushed inside the timing).
double secondsWritingOf(const std::function<void()>& body) {
    // Flushes output buffered before the redirection, so it reaches the real standard output and
    // is not timed as part of body.
    std::fflush(stdout);
    const int saved = dup(1);
    FILE* devNull = std::fopen("/dev/null", "w");
    // Descriptor 1 now points at /dev/null; stdout keeps its buffering, so printf and println
    // still pay for formatting and buffering while the bytes are thrown away.
    dup2(fileno(devNull), 1);
    const double seconds = secondsOf([&] {
        body();
        // Flushing inside the timed lambda charges the last buffered bytes to this repetition
        // instead of to the next one or to the restore below.
        std::fflush(stdout);
    });
    // Puts the saved descriptor back so the report lines are printed where standard output went
    // before.
    dup2(saved, 1);
    close(saved);
    std::fclose(devNull);
    return seconds;
}

// Counted by both report functions; main returns 1 when it is not zero.
int failures = 0;

void reportRatio(const char* goal, double measured, double reference, double limit) {
    // For example 1.2 s against a 1.0 s reference gives 1.2, which passes a limit of 1.3.
    const double ratio = measured / reference;
    const bool pass = ratio <= limit;
    failures += pass ? 0 : 1;
    std::printf("%-58s %7.3f s vs %7.3f s = %5.2f x (at most %.1f x)  %s\n", goal, measured, reference, ratio,
                limit, pass ? "PASS" : "FAIL");
}

void reportTime(const char* goal, double measured, double limit) {
    const bool pass = measured <= limit;
    failures += pass ? 0 : 1;
    std::printf("%-58s %7.3f s (under %.1f s)                      %s\n", goal, measured, limit,
                pass ? "PASS" : "FAIL");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1)
        repetitions = std::max(1, std::atoi(argv[1]));
    const int million = 1000000, tenMillion = 10000000;

    const double perm = secondsOf([&] { sink += rnd.perm(tenMillion)[0]; });
    const double fisherYates = secondsOf([&] {
        std::vector<int> values(static_cast<size_t>(tenMillion));
        std::iota(values.begin(), values.end(), 0);
        // The comparison loop makes one rnd.next draw per position from 1 up and swaps that
        // position with the drawn index.
        for (int i = 1; i < tenMillion; i++)
            std::swap(values[static_cast<size_t>(i)], values[static_cast<size_t>(rnd.next(i + 1))]);
        sink += values[0];
    });
    reportRatio("rnd.perm(10^7) / Fisher-Yates over rnd.next", perm, fisherYates, 1.3);

    // The two distinct calls differ only in their second argument, 10^9 here and 10^6 below, both
    // held to the same 0.3 s limit.
    reportTime("rnd.distinct(10^6, 10^9)", secondsOf([&] { sink += rnd.distinct(million, 1000000000)[0]; }),
               0.3);
    reportTime("rnd.distinct(10^6, 10^6)", secondsOf([&] { sink += rnd.distinct(million, million)[0]; }),
               0.3);
    reportTime("randomTree(10^6)", secondsOf([&] { sink += randomTree(million)[0].first; }), 0.3);
    reportTime("connectedGraph(10^6, 10^6)",
               secondsOf([&] { sink += connectedGraph(million, million)[0].first; }), 0.5);

    // A fixed multiplicative hash instead of rnd: i * 2654435761 modulo 2000000001 lies in [0,
    // 2000000000], shifted to [-10^9, 10^9]; for i = 1 that is 654435760 - 10^9 = -345564240.
    std::vector<int> numbers(static_cast<size_t>(tenMillion));
    for (size_t i = 0; i < numbers.size(); i++)
        numbers[i] = int(i * 2654435761u % 2000000001u) - 1000000000;
    // One printf per number, spaces between and a line feed after the last, the bytes that one
    // println(numbers) call is measured against.
    const double printfLine = secondsWritingOf([&] {
        for (size_t i = 0; i < numbers.size(); i++)
            std::printf(i + 1 < numbers.size() ? "%d " : "%d\n", numbers[i]);
    });
    reportRatio("println(10^7 integers) / printf(\"%d \") each", secondsWritingOf([&] { println(numbers); }),
                printfLine, 1.3);
    const double printfLines = secondsWritingOf([&] {
        for (size_t i = 0; i < numbers.size(); i++)
            std::printf("%d\n", numbers[i]);
    });
    reportRatio("println(x) for 10^7 integers / printf(\"%d\\n\") each", secondsWritingOf([&] {
                    for (size_t i = 0; i < numbers.size(); i++)
                        println(numbers[i]);
                }),
                printfLines, 1.3);
    std::printf("%s\n", failures == 0 ? "all goals met" : "some goals missed");
    // The exit status reflects the goals, so a script can tell a missed goal from a met one.
    return failures == 0 ? 0 : 1;
}
