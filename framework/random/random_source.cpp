// The random source: the 48-bit generator's steps and draws, seeding from the command line, and the
// rand/srand traps.
#include "random/random_source.h"

#include <cmath>
#include <cstdio>

#include "random/pattern.h"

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

DAZEZIR_INLINE unsigned long long random_t::nextCount(unsigned long long count) {
    if (count != 0 && count <= 9223372036854775807ULL)
        return (unsigned long long)next((long long)count);
    for (;;) {
        const unsigned long long high = (unsigned long long)nextBits(63);
        const unsigned long long bits = (high << 1) | (unsigned long long)nextBits(1);
        if (count == 0 || bits < count)
            return bits;
    }
}

namespace {

// v^k in 64-bit fixed point (v / 2^64 raised to k, times 2^64), each product truncated; k >= 1. Truncation
// keeps it non-decreasing in v, which the bisection below needs.
DAZEZIR_INLINE unsigned long long randomFixedPower(unsigned long long v, unsigned long long k) {
    unsigned long long result = 0;
    bool started = false;
    for (;;) {
        if (k & 1) {
            result = started ? randomMulHigh(result, v) : v;
            started = true;
        }
        k >>= 1;
        if (k == 0)
            return result;
        v = randomMulHigh(v, v);
    }
}

// The largest v in 64-bit fixed point with v^k <= u: the k-th root of a uniform u, distributed as the
// largest of k uniform values.
DAZEZIR_INLINE unsigned long long randomLargestOf(unsigned long long u, unsigned long long k) {
    unsigned long long low = 0, high = ~0ULL;
    if (randomFixedPower(high, k) <= u)
        return high;
    // Invariant: low^k <= u < high^k.
    while (high - low > 1) {
        const unsigned long long middle = low + (high - low) / 2;
        if (randomFixedPower(middle, k) <= u)
            low = middle;
        else
            high = middle;
    }
    return low;
}

// A 53-bit draw: the top 53 bits of nextBits(63) (two steps).
DAZEZIR_INLINE unsigned long long randomBits53(random_t& source) {
    return (unsigned long long)source.nextBits(63) >> 10;
}

// k / 2^53 for a 53-bit k; both operations are exact.
DAZEZIR_INLINE double randomReal53(unsigned long long k) {
    return double((long long)k) * (1.0 / 9007199254740992.0);
}

// from plus floor((to - from) * k / 2^53) on the grid of 2^(e - 53), where 2^e is the least power of two
// above |from| and |to|; from is rounded up and to down to the grid. Every operation on doubles here is exact
// (frexp, ldexp to a normal number, ceil, floor, and integers below 2^53 converted to double).
DAZEZIR_INLINE double randomScaledReal(double from, double to, unsigned long long k) {
    int exponent = 0;
    std::frexp(std::fabs(from) > std::fabs(to) ? from : to, &exponent);
    const long long gridFrom = (long long)std::ceil(std::ldexp(from, 53 - exponent));
    const long long gridTo = (long long)std::floor(std::ldexp(to, 53 - exponent));
    if (gridTo <= gridFrom)
        return from;
    const unsigned long long width = (unsigned long long)(gridTo - gridFrom);
    const unsigned long long steps = randomMulHigh(width << 10, k << 1);
    return std::ldexp(double(gridFrom + (long long)steps), exponent - 53);
}

DAZEZIR_INLINE void randomCheckRealRange(double from, double to, const char* operation) {
    if (!(std::fabs(from) <= 1.7976931348623157e308) || !(std::fabs(to) <= 1.7976931348623157e308))
        __dazezir_fail(std::string(operation) + ": the bounds must be finite");
    if (to < from)
        __dazezir_fail(std::string(operation) + ": from must not exceed to");
}

} // namespace

DAZEZIR_INLINE unsigned long long random_t::weightedOffset(unsigned long long count, int w) {
    const unsigned long long k =
        w > 0 ? (unsigned long long)w + 1 : 0ULL - (unsigned long long)(long long)w + 1;
    const unsigned long long u = (unsigned long long)nextBits(63) << 1;
    const unsigned long long root = randomLargestOf(u, k);
    const unsigned long long largest = count == 0 ? root : randomMulHigh(root, count);
    return w > 0 ? largest : (count - 1) - largest;
}

DAZEZIR_INLINE double random_t::next() {
    return randomReal53(randomBits53(*this));
}

DAZEZIR_INLINE double random_t::next(double n) {
    if (!(n > 0))
        __dazezir_fail("random_t::next(double n): n must be positive");
    randomCheckRealRange(0, n, "random_t::next(double n)");
    return next(0.0, n);
}

DAZEZIR_INLINE double random_t::next(double from, double to) {
    randomCheckRealRange(from, to, "random_t::next(double from, double to)");
    return randomScaledReal(from, to, randomBits53(*this));
}

DAZEZIR_INLINE std::string random_t::next(const char* format, ...) {
    DAZEZIR_FORMAT_VARIADIC(text, format);
    return pattern(text).next(*this);
}

DAZEZIR_INLINE double random_t::wnext(double n, int w) {
    if (!(n > 0))
        __dazezir_fail("random_t::wnext(double n, int w): n must be positive");
    randomCheckRealRange(0, n, "random_t::wnext(double n, int w)");
    return wnext(0.0, n, w);
}

DAZEZIR_INLINE double random_t::wnext(double from, double to, int w) {
    randomCheckRealRange(from, to, "random_t::wnext(double from, double to, int w)");
    if (w > weightedLoopLimit || w < -weightedLoopLimit)
        return randomScaledReal(from, to, weightedOffset(9007199254740992ULL, w));
    unsigned long long k = randomBits53(*this);
    for (int i = 0; i < (w > 0 ? w : -w); i++) {
        const unsigned long long other = randomBits53(*this);
        k = w > 0 ? std::max(k, other) : std::min(k, other);
    }
    return randomScaledReal(from, to, k);
}

namespace {

// Positions of the virtual array of distinct(): a plain array for small counts, else an open-addressing
// table of the positions whose value has changed (a position not in it holds its own index).
class RandomPositions {
public:
    RandomPositions(unsigned long long size, unsigned long long count)
        : dense(count != 0 && count <= 4 * size + 1024) {
        if (dense) {
            values.resize(size_t(count));
            for (size_t i = 0; i < values.size(); i++)
                values[i] = i;
        } else {
            size_t capacity = 16;
            while (capacity < 2 * size + 2)
                capacity *= 2;
            keys.assign(capacity, 0);
            values.assign(capacity, 0);
            occupied.assign(capacity, false);
        }
    }
    unsigned long long get(unsigned long long position) {
        if (dense)
            return values[size_t(position)];
        const size_t slot = find(position);
        return occupied[slot] ? values[slot] : position;
    }
    void set(unsigned long long position, unsigned long long value) {
        if (dense) {
            values[size_t(position)] = value;
            return;
        }
        const size_t slot = find(position);
        if (!occupied[slot]) {
            occupied[slot] = true;
            keys[slot] = position;
        }
        values[slot] = value;
    }

private:
    size_t find(unsigned long long position) const {
        const size_t mask = keys.size() - 1;
        size_t slot = size_t((position * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
        while (occupied[slot] && keys[slot] != position)
            slot = (slot + 1) & mask;
        return slot;
    }
    bool dense;
    std::vector<unsigned long long> keys;
    std::vector<unsigned long long> values;
    std::vector<bool> occupied;
};

} // namespace

DAZEZIR_INLINE std::vector<unsigned long long> random_t::distinctOffsets(unsigned long long size,
                                                                         unsigned long long count) {
    if (count != 0 && size > count)
        __dazezir_fail("random_t::distinct: cannot draw " + vtos(size) + " distinct values from a range of " +
                       vtos(count));
    if (size > 400000000ULL)
        __dazezir_fail("random_t::distinct: size " + vtos(size) + " is too large");
    RandomPositions positions(size, count);
    std::vector<unsigned long long> result(size_t(size), 0);
    for (unsigned long long i = 0; i < size; i++) {
        const unsigned long long j = i + nextCount(count - i);
        const unsigned long long value = positions.get(j);
        positions.set(j, positions.get(i));
        result[size_t(i)] = value;
    }
    return result;
}

DAZEZIR_INLINE std::vector<unsigned long long>
random_t::partitionParts(unsigned long long size, unsigned long long sum, unsigned long long minPart) {
    const std::string impossible = "random_t::partition: " + vtos(sum) + " is not a sum of " + vtos(size) +
                                   " parts of at least " + vtos(minPart);
    if (size == 0) {
        if (sum != 0)
            __dazezir_fail(impossible);
        return std::vector<unsigned long long>();
    }
    if (minPart != 0 && size > sum / minPart)
        __dazezir_fail(impossible);
    const unsigned long long spare = sum - size * minPart;
    if (spare > ~0ULL - size)
        __dazezir_fail("random_t::partition: the sum " + vtos(sum) + " is too large");
    std::vector<unsigned long long> cuts = distinctOffsets(size - 1, spare + size - 1);
    std::sort(cuts.begin(), cuts.end());
    cuts.push_back(spare + size - 1);
    std::vector<unsigned long long> parts((size_t)size);
    unsigned long long previous = 0;
    for (size_t i = 0; i < cuts.size(); i++) {
        // Cut i lies after part i; the part holds the positions between the previous cut and this one.
        parts[i] = cuts[i] - previous + minPart;
        previous = cuts[i] + 1;
    }
    return parts;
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
