// A deliberately lax validator for the generator's tests, for the prober's tests: it reads with scanf, so
// it skips any blanks, takes signs and leading zeros, and never checks that the input ends.
#include <cstdio>

static int fail(const char* what) {
    std::fprintf(stderr, "FAIL %s\n", what);
    return 3;
}

int main() {
    long long n = 0, k = 0;
    if (std::scanf("%lld %lld", &n, &k) != 2)
        return fail("expected n and k");
    if (n < 0 || n > 10000000 || k < 0 || k > 1000000000)
        return fail("n or k out of range");
    long long shared = 0;
    for (long long i = 0; i < n; i++) {
        long long x = 0, value = 0;
        if (std::scanf("%lld %lld", &x, &value) != 2)
            return fail("expected a record");
        if (x < 1 || x > 1000000000 || value < 1 || value > 1000000000)
            return fail("a record out of range");
        if (i == 0)
            shared = x;
        if (x != shared)
            return fail("the left values differ");
    }
    return 0;
}
