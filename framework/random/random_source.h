// The random source: a seeded 48-bit linear congruential generator (random_t, global rnd), the generator
// registration that seeds it from the command line, shuffle, and the rand/srand traps.
#ifndef DAZEZIR_RANDOM_RANDOM_SOURCE_H
#define DAZEZIR_RANDOM_RANDOM_SOURCE_H

#include <algorithm>

#include "run/verdicts.h"

namespace dazezir {

class random_t {
public:
    static const long long multiplier = 0x5DEECE66DLL;
    static const long long addend = 0xBLL;
    static const long long mask = (1LL << 48) - 1;

    // 0 or 1 after registerGen; -1 (draws like 1) before. Version 0 keeps bit 31 of wide draws clear.
    static int version;

    long long seed;

    // Starts from the fixed seed 3905348978240129619, so draws before registration are reproducible too.
    random_t();

    // Seeds from the hash code of argv[1] to argv[argc - 1]; the program name never takes part.
    void setSeed(int argc, char* argv[]);

    // A draw of up to 63 bits: bits <= 48 take the top bits of one step, 49 to 63 combine two steps.
    long long nextBits(int bits);

    // Uniform in [0, n - 1]; n must be positive: rnd.next(1000000000LL).
    long long next(long long n);

    // Uniform in [0, n - 1]; n must be positive: rnd.next(10).
    int next(int n) {
        if (n <= 0)
            __dazezir_fail("random_t::next(int n): n must be positive");
        if ((n & -n) == n)
            return int((n * nextBits(31)) >> 31);
        const int limit = 2147483647 / n * n;
        long long bits = nextBits(31);
        while (bits >= limit)
            bits = nextBits(31);
        return int(bits % n);
    }

    // Uniform in [from, to], the count formed in 64 bits: rnd.next(-5, 5).
    int next(int from, int to) { return int((long long)from + next((long long)to - (long long)from + 1)); }

private:
    void step();
};

extern random_t rnd;

// Permutes a random-access range in place with rnd: shuffle(v.begin(), v.end()).
template <typename RandomAccessIterator> void shuffle(RandomAccessIterator begin, RandomAccessIterator end) {
    const long long size = (long long)(end - begin);
    for (long long i = 1; i < size; i++)
        std::iter_swap(begin + i, begin + rnd.next(int(i + 1)));
}

} // namespace dazezir

#endif
