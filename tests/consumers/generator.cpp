// The consumer's own program named generator: the framework's targets must leave the name free.
#include <cstdio>

int main() {
    std::puts("the consumer's generator");
    return 0;
}
