// The generator program: draws one test from the command line's seed and writes it to standard output.
//
// Usage: generator hi lo [more arguments...]. The first line holds the record count n, drawn from [lo, hi],
// and a step bound k; then n records "x right", whose right values form a chain climbing from 1 by at most k,
// followed by free values, with one record replaced and the whole list shuffled.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

#include "dazezir.h"

namespace {

struct Record {
    int left;
    int right;
};

// Buffered writing of decimal integers to standard output, without stream or printf overhead: a line is
// written straight into the buffer after one test for room, its numbers two digits at a time.
class OutputBuffer {
public:
    // The longest text of a 32-bit or 64-bit integer, sign included.
    static const size_t MAX_INT_LENGTH = 20;

    OutputBuffer() : length(0) {}
    ~OutputBuffer() { flush(); }

    // Room for count more bytes (at most the buffer's size): where to write them, to be passed on to commit.
    char* reserve(size_t count) {
        if (length + count > sizeof(data))
            flush();
        return data + length;
    }
    void commit(char* end) { length = size_t(end - data); }

    // Writes value in decimal at p; returns the end of what was written.
    static char* writeInt(char* p, long long value) {
        static const char pairs[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        unsigned long long magnitude =
            value < 0 ? 0ULL - (unsigned long long)value : (unsigned long long)value;
        if (value < 0)
            *p++ = '-';
        int digits = 1;
        for (unsigned long long rest = magnitude; rest >= 10; rest /= 10)
            digits++;
        char* const end = p + digits;
        char* q = end;
        while (magnitude >= 100) {
            const size_t pair = size_t(magnitude % 100) * 2;
            magnitude /= 100;
            *--q = pairs[pair + 1];
            *--q = pairs[pair];
        }
        if (magnitude >= 10) {
            *--q = pairs[magnitude * 2 + 1];
            *--q = pairs[magnitude * 2];
        } else {
            *--q = char('0' + magnitude);
        }
        return end;
    }

    // Writes one line: a, one space, b, a line feed.
    void putLine(long long a, long long b) {
        char* p = reserve(2 * MAX_INT_LENGTH + 2);
        p = writeInt(p, a);
        *p++ = ' ';
        p = writeInt(p, b);
        *p++ = '\n';
        commit(p);
    }

    // Hands the bytes to standard output's own buffer, which the runtime writes at exit.
    void flush() {
        if (length > 0)
            std::fwrite(data, 1, length, stdout);
        length = 0;
    }

private:
    char data[1 << 16];
    size_t length;
};

const size_t OutputBuffer::MAX_INT_LENGTH;

// An argument converted as atoi does (leading white space, an optional sign, the digits up to the first other
// character, 0 without digits), with one fixed rule outside the 32-bit range: the value is taken modulo 2^32
// as a two's-complement int, so "4294967301" reads as 5 on every platform.
int argumentToInt(const char* text) {
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        p++;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    unsigned long long value = 0;
    for (; *p >= '0' && *p <= '9'; p++)
        value = value * 10 + (unsigned long long)(*p - '0');
    if (negative)
        value = 0ULL - value;
    const unsigned int low = (unsigned int)(value & 0xFFFFFFFFULL);
    return low <= 2147483647U ? int(low) : -int(~low) - 1;
}

// Draws in [from, to] with the count formed in 64 bits.
int nextInRange(int from, int to) {
    return int((long long)from + rnd.next((long long)to - (long long)from + 1));
}

} // namespace

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    if (argc < 3)
        __dazezir_fail("Usage: generator <hi> <lo> [more arguments...]: expected at least two arguments");

    const int hi = argumentToInt(argv[1]);
    const int lo = argumentToInt(argv[2]);

    const int n = nextInRange(lo, hi);
    const int k = int(rnd.next(1000000001LL));

    OutputBuffer out;
    out.putLine(n, k);
    // The first line stays on standard output even when a later draw fails.
    out.flush();

    if (n < 0)
        __dazezir_fail("generator: the record count " + vtos(n) + " is negative");
    std::vector<Record> records;
    try {
        records.assign(size_t(n), Record());
    } catch (const std::exception&) {
        // std::bad_alloc when the memory is not there, std::length_error when the count passes the vector's
        // max_size(), which a 32-bit build reaches at 2^28 records.
        __dazezir_fail("generator: " + vtos(n) + " records do not fit in memory");
    }

    const int x = int(rnd.next(1000000000LL)) + 1;
    for (int i = 0; i < lo && i < n; i++) {
        records[i].left = x;
        if (i == 0) {
            records[i].right = nextInRange(1, 1);
        } else {
            const int previous = records[i - 1].right;
            const int upper = std::min(previous + k, 1000000000);
            records[i].right = nextInRange(previous, upper);
        }
    }
    for (int i = lo < 0 ? 0 : lo; i < n; i++) {
        records[i].left = x;
        records[i].right = int(rnd.next(1000000000LL)) + 1;
    }

    const long long j = rnd.next((long long)lo + 1);
    const int s = int(rnd.next(1000000000LL)) + 1;
    if (j < n) {
        records[size_t(j)].left = x;
        records[size_t(j)].right = s;
    }
    if (n == 0)
        return 0;

    shuffle(records.begin(), records.end());
    for (size_t i = 0; i < records.size(); i++)
        out.putLine(records[i].left, records[i].right);
    return 0;
}
