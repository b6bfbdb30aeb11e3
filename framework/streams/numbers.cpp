// Numeric tokens: the integer, unsigned and real grammars, range checks and bounds hits.
#include "streams/numbers.h"

#include <cstring>

bool __dazezir_isNaN(double value) {
    if (!(value == value) && !(value < 1) && !(value > 1))
        return true;
    unsigned long long bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    const double negated = -value;
    unsigned long long negatedBits = 0;
    std::memcpy(&negatedBits, &negated, sizeof(negatedBits));
    return bits == 0xFFF8000000000000ULL || negatedBits == 0xFFF8000000000000ULL;
}
