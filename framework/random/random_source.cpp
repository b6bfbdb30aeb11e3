// The random source: the 48-bit generator's steps and draws, seeding from the command line, and the
// rand/srand traps.
#include "random/random_source.h"

#include <cstdio>

namespace dazezir {

const long long random_t::multiplier;
const long long random_t::addend;
const long long random_t::mask;

DAZEZIR_INLINE random_t::random_t() : seed(3905348978240129619LL) {}

// All arithmetic on the state is done unsigned, so that the wrap-around modulo 2^64 is defined.
DAZEZIR_INLINE void random_t::step() {
    seed =
        (long long)(((unsigned long long)seed * (unsigned long long)multiplier + (unsigned long long)addend) &
                    (unsigned long long)mask);
}

DAZEZIR_INLINE void random_t::setSeed(int argc, char* argv[]) {
    unsigned long long hash = 3905348978240129619ULL;
    for (int i = 1; i < argc; i++) {
        for (const char* c = argv[i]; *c != 0; c++) {
            // The byte as a signed char, widened with its sign to 32 bits, and that pattern taken unsigned.
            const unsigned long long byte = (unsigned int)(int)(signed char)*c;
            hash = hash * (unsigned long long)multiplier + byte + (unsigned long long)addend;
        }
        hash += (unsigned long long)(multiplier / addend);
    }
    seed = (long long)(hash & (unsigned long long)mask);
}

DAZEZIR_INLINE long long random_t::nextBits(int bits) {
    if (bits < 0)
        __dazezir_fail("random_t::nextBits(int bits): n must be non-negative");
    if (bits <= 48) {
        step();
        return seed >> (48 - bits);
    }
    if (bits > 63)
        __dazezir_fail("random_t::nextBits(int bits): n must be less than 64");
    step();
    const long long first = seed;
    step();
    const long long second = seed;
    const int lowShift = version == 0 ? 17 : 16;
    return ((first >> 17) << 32) ^ (second >> lowShift);
}

DAZEZIR_INLINE long long random_t::next(long long n) {
    if (n <= 0)
        __dazezir_fail("random_t::next(long long n): n must be positive");
    const long long limit = 9223372036854775807LL / n * n;
    long long bits = nextBits(63);
    while (bits >= limit)
        bits = nextBits(63);
    return bits % n;
}

} // namespace dazezir

// These replace the runtime's functions for the whole program: a generator draws from rnd only.
extern "C" int rand(void) {
    dazezir::quitf(dazezir::_fail, "Don't use rand(), use rnd.next() instead");
}

extern "C" void srand(unsigned int seed) {
    dazezir::quitf(
        dazezir::_fail,
        "Don't use srand(), you should use 'registerGen(argc, argv, 1);' to initialize generator seed by "
        "hash code "
        "of the command line params. The third parameter is randomGeneratorVersion (currently the latest "
        "is 1) "
        "[ignored seed=%u].",
        seed);
}
