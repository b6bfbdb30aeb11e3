// The random source: a seeded 48-bit linear congruential generator (random_t, global rnd), its draws (every
// integer type, reals, weighted draws, patterns, permutations, distinct values, partitions, a random
// element), the generator registration that seeds it from the command line, shuffle, and the rand/srand
// traps.
#ifndef DAZEZIR_RANDOM_RANDOM_SOURCE_H
#define DAZEZIR_RANDOM_RANDOM_SOURCE_H

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "run/verdicts.h"

namespace dazezir {

// The type a range of two different integer types is drawn in: the wider of the two when both have the same
// signedness after promotion. Mixed signedness has no type holding both ranges on every platform, so such a
// call does not compile (see random_t::next(A, B)).
template <typename A, typename B,
          bool = std::is_integral<A>::value&& std::is_integral<B>::value && !std::is_same<A, B>::value>
struct randomMixedRange {};
template <typename A, typename B> struct randomMixedRange<A, B, true> {
    typedef decltype(+A()) PromotedA;
    typedef decltype(+B()) PromotedB;
    static const bool sameSignedness = std::is_signed<PromotedA>::value == std::is_signed<PromotedB>::value;
    typedef typename std::common_type<PromotedA, PromotedB>::type type;
};

// Whether v is below zero, without comparing an unsigned value with zero.
template <typename T> bool randomIsNegative(T v, std::true_type) {
    return v < 0;
}
template <typename T> bool randomIsNegative(T, std::false_type) {
    return false;
}
template <typename T> bool randomIsNegative(T v) {
    return randomIsNegative(v, std::integral_constant<bool, std::is_signed<T>::value>());
}

// T itself, in a context that does not take part in template argument deduction.
template <typename T> struct randomSameType { typedef T type; };

// (a * b) / 2^64, exact, from 32-bit halves (no 128-bit type is needed).
inline unsigned long long randomMulHigh(unsigned long long a, unsigned long long b) {
    const unsigned long long aLow = a & 0xFFFFFFFFULL, aHigh = a >> 32;
    const unsigned long long bLow = b & 0xFFFFFFFFULL, bHigh = b >> 32;
    const unsigned long long lowHigh = aLow * bHigh, highLow = aHigh * bLow;
    const unsigned long long middle =
        ((aLow * bLow) >> 32) + (lowHigh & 0xFFFFFFFFULL) + (highLow & 0xFFFFFFFFULL);
    return aHigh * bHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32);
}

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

    // Uniform in [0, n - 1] for the other integer types (rnd.next(v.size())). Each draws like
    // next(long long) for n up to 2^63 - 1, whatever the type's width, so size_t gives the same draws on
    // 32-bit and 64-bit builds; beyond 2^63 - 1 one draw is 64 bits (see nextCount).
    unsigned int next(unsigned int n) { return (unsigned int)nextPositive(n); }
    long next(long n) { return (long)nextPositive(n); }
    unsigned long next(unsigned long n) { return (unsigned long)nextPositive(n); }
    unsigned long long next(unsigned long long n) { return nextPositive(n); }

    // Uniform in [from, to] with the bounds' own type, the whole range of the type allowed:
    // rnd.next(4000000000LL, 5000000000LL). The draw is from + nextCount(to - from + 1).
    unsigned int next(unsigned int from, unsigned int to) { return nextInRange(from, to); }
    long next(long from, long to) { return nextInRange(from, to); }
    unsigned long next(unsigned long from, unsigned long to) { return nextInRange(from, to); }
    long long next(long long from, long long to) { return nextInRange(from, to); }
    unsigned long long next(unsigned long long from, unsigned long long to) { return nextInRange(from, to); }

    // Bounds of two integer types: drawn in the wider type (rnd.next(1, n) with a long long n). Bounds of
    // mixed signedness (int and size_t) do not compile: cast one of them.
    template <typename A, typename B> typename randomMixedRange<A, B>::type next(A from, B to) {
        static_assert(randomMixedRange<A, B>::sameSignedness,
                      "rnd.next(from, to): one bound is signed and the other unsigned; cast one of them");
        typedef typename randomMixedRange<A, B>::type Wide;
        return next(Wide(from), Wide(to));
    }

    // A real in [0, 1): a 53-bit draw (the top 53 bits of nextBits(63)) times 2^-53, exact on every platform.
    double next();
    // A real in [0, n): next(0.0, n).
    double next(double n);
    // A real in [from, to) (from itself when from == to) from one 53-bit draw k, computed in integers on
    // the grid of 2^(e - 53), where 2^e is the least power of two above both |from| and |to|: from rounded
    // up to the grid plus floor((to - from on the grid) * k / 2^53) grid steps.
    double next(double from, double to);

    // A random string of a pattern whose text is formatted printf-style: rnd.next("[a-z]{%d}", n).
    std::string next(const char* format, ...) DAZEZIR_PRINTF_FORMAT(2, 3);

    // Weighted draws in [0, n - 1]: for w > 0 the largest of w + 1 draws next(n), for w < 0 the smallest of
    // -w + 1, for w = 0 one draw. From |w| > 32 on, the result comes from one 63-bit draw u instead: the
    // largest v with (v / 2^64)^k <= u / 2^63 (k = |w| + 1, powers in 64-bit fixed point, truncated) is found
    // by bisection and scaled to n; for w < 0 the result is n - 1 minus that.
    template <typename T> typename std::enable_if<std::is_integral<T>::value, T>::type wnext(T n, int w) {
        if (!(n > 0))
            __dazezir_fail("random_t::wnext(n, w): n must be positive");
        if (w == 0)
            return next(n);
        if (w > weightedLoopLimit || w < -weightedLoopLimit)
            return T(weightedOffset((unsigned long long)n, w));
        T result = next(n);
        for (int i = 0; i < (w > 0 ? w : -w); i++) {
            const T other = next(n);
            result = w > 0 ? std::max(result, other) : std::min(result, other);
        }
        return result;
    }
    // Weighted draws in [from, to]: from plus a weighted draw of the count to - from + 1, made like
    // wnext(n, w) with next(long long) draws (beyond 2^63 - 1, 64-bit draws).
    template <typename T>
    typename std::enable_if<std::is_integral<T>::value, T>::type wnext(T from, T to, int w) {
        const unsigned long long count = rangeCount(from, to, "random_t::wnext(from, to, w)");
        unsigned long long offset;
        if (w > weightedLoopLimit || w < -weightedLoopLimit) {
            offset = weightedOffset(count, w);
        } else {
            offset = nextCount(count);
            for (int i = 0; i < (w > 0 ? w : -w); i++) {
                const unsigned long long other = nextCount(count);
                offset = w > 0 ? std::max(offset, other) : std::min(offset, other);
            }
        }
        return T((unsigned long long)from + offset);
    }
    template <typename A, typename B> typename randomMixedRange<A, B>::type wnext(A from, B to, int w) {
        static_assert(randomMixedRange<A, B>::sameSignedness,
                      "rnd.wnext(from, to, w): one bound is signed and the other unsigned; cast one of them");
        typedef typename randomMixedRange<A, B>::type Wide;
        return wnext(Wide(from), Wide(to), w);
    }
    // Weighted reals: in [0, n) and [from, to), the same rule over 53-bit draws (next(double) for |w| <= 32).
    double wnext(double n, int w);
    double wnext(double from, double to, int w);

    // A uniformly random permutation of first, ..., first + size - 1: the values in order, then for i = 1 to
    // size - 1 the elements at i and next(int(i + 1)) swapped, as shuffle does (next(long long) once
    // i + 1 exceeds the int range).
    template <typename S> std::vector<S> perm(S size) { return perm(size, S(0)); }
    template <typename S, typename E> std::vector<E> perm(S size, E first) {
        if (randomIsNegative(size))
            __dazezir_fail("random_t::perm(size, first): size must be non-negative");
        std::vector<E> result;
        result.reserve(size_t(size));
        for (S i = 0; i < size; i++)
            result.push_back(E(first + E(i)));
        for (size_t i = 1; i < result.size(); i++) {
            const size_t j = i < 2147483647u ? size_t(next(int(i + 1))) : size_t(next((long long)(i + 1)));
            std::swap(result[i], result[j]);
        }
        return result;
    }

    // size distinct values of [0, n - 1], uniformly chosen, in random order: for i = 0 to size - 1, the
    // value at position j = i + nextCount(n - i) of a virtual array 0, 1, ..., n - 1 is swapped to position i
    // and taken. A plain array holds the positions when n is small, a hash table of the moved ones otherwise;
    // both give the same values.
    template <typename S, typename T> std::vector<T> distinct(S size, T n) {
        if (!(n > 0))
            __dazezir_fail("random_t::distinct(size, n): n must be positive");
        return distinct(size, T(0), T(n - 1));
    }
    template <typename S, typename T> std::vector<T> distinct(S size, T from, T to) {
        if (randomIsNegative(size))
            __dazezir_fail("random_t::distinct: size must be non-negative");
        const std::vector<unsigned long long> offsets = distinctOffsets(
            (unsigned long long)size, rangeCount(from, to, "random_t::distinct(size, from, to)"));
        std::vector<T> result(offsets.size());
        for (size_t i = 0; i < offsets.size(); i++)
            result[i] = T((unsigned long long)from + offsets[i]);
        return result;
    }
    template <typename S, typename A, typename B>
    std::vector<typename randomMixedRange<A, B>::type> distinct(S size, A from, B to) {
        static_assert(
            randomMixedRange<A, B>::sameSignedness,
            "rnd.distinct(size, from, to): one bound is signed and the other unsigned; cast one of them");
        typedef typename randomMixedRange<A, B>::type Wide;
        return distinct(size, Wide(from), Wide(to));
    }

    // size parts, each at least minPart (1 unless given), summing to sum, uniformly over the compositions
    // (ordered): size - 1 distinct cut points drawn by distinct(size - 1, sum - size * minPart + size - 1),
    // sorted, and the gaps between them (each less one, plus minPart) in order.
    template <typename S, typename T> std::vector<T> partition(S size, T sum) {
        return partition(size, sum, T(1));
    }
    template <typename S, typename T>
    std::vector<T> partition(S size, T sum, typename randomSameType<T>::type minPart) {
        if (randomIsNegative(size) || randomIsNegative(sum) || randomIsNegative(minPart))
            __dazezir_fail(
                "random_t::partition(size, sum, minPart): size, sum and minPart must be non-negative");
        const std::vector<unsigned long long> parts =
            partitionParts((unsigned long long)size, (unsigned long long)sum, (unsigned long long)minPart);
        return std::vector<T>(parts.begin(), parts.end());
    }

    // A uniformly chosen element of a container or of an iterator range: one draw nextCount(size).
    template <typename Container> typename Container::value_type any(const Container& container) {
        return any(container.begin(), container.end());
    }
    template <typename Iterator>
    typename std::iterator_traits<Iterator>::value_type any(Iterator begin, Iterator end) {
        const long long size = (long long)std::distance(begin, end);
        if (size <= 0)
            __dazezir_fail("random_t::any: the range is empty");
        std::advance(begin, (long long)nextCount((unsigned long long)size));
        return *begin;
    }

    // Uniform in [0, count - 1], count 0 standing for 2^64: next(long long) for counts up to 2^63 - 1;
    // beyond, r = 2 * nextBits(63) + nextBits(1) drawn until r < count.
    unsigned long long nextCount(unsigned long long count);

private:
    void step();

    static const int weightedLoopLimit = 32;

    template <typename T> unsigned long long nextPositive(T n) {
        if (!(n > 0))
            __dazezir_fail("random_t::next(n): n must be positive");
        return nextCount((unsigned long long)n);
    }
    // to - from + 1 modulo 2^64 (0 for the whole 64-bit range); to < from is a failure.
    template <typename T> static unsigned long long rangeCount(T from, T to, const char* operation) {
        if (to < from)
            __dazezir_fail(std::string(operation) + ": from must not exceed to");
        return (unsigned long long)to - (unsigned long long)from + 1;
    }
    template <typename T> T nextInRange(T from, T to) {
        return T((unsigned long long)from + nextCount(rangeCount(from, to, "random_t::next(from, to)")));
    }
    unsigned long long weightedOffset(unsigned long long count, int w);
    std::vector<unsigned long long> distinctOffsets(unsigned long long size, unsigned long long count);
    std::vector<unsigned long long> partitionParts(unsigned long long size, unsigned long long sum,
                                                   unsigned long long minPart);
};

extern random_t rnd;

// Permutes a random-access range in place with rnd: shuffle(v.begin(), v.end()).
template <typename RandomAccessIterator> void shuffle(RandomAccessIterator begin, RandomAccessIterator end) {
    const long long size = (long long)(end - begin);
    for (long long i = 1; i < size; i++)
        std::iter_swap(begin + i, begin + rnd.next(int(i + 1)));
}

// Registers the generator role: checks the version (0 or 1), seeds rnd from all arguments and parses the
// options. Call first in main: registerGen(argc, argv, 1).
void registerGen(int argc, char* argv[], int randomGeneratorVersion);

// The same with version 0, after printing an advice text on standard error.
void registerGen(int argc, char* argv[]);

} // namespace dazezir

#endif
