// Fuzzing harness for the number readers: every single and list reader, with and without a range, reads
// arbitrary tokens from a stream over the input, under strict or lenient rules.
//
// Input: four header bytes, then the text to read.
//   byte 0: bits 0-4 the reader (numbersReadOne), bit 5 strict rules, bit 6 a named value (on a strict
//           stream its bounds hits reach the validator), bit 7 the contestant's output (else the test input);
//   byte 1: lower bound (bits 0-3) and upper bound (bits 4-7), indices into the bound tables;
//   byte 2: least (bits 0-3) and most (bits 4-7) digits after the point of a strict real, each less 2, so
//           negative and crossed counts are tried too;
//   byte 3: list size (bits 0-2, numbersListSizes) and index base (bits 3-7, less 16).
// Values are read until only blanks are left (lenient) or the text ends (strict, where one space or a line
// end must follow each value, as in a validator). A rejected token ends the run with a verdict.
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include "dazezir.h"
#include "fuzz_support.h"

namespace {

const int numbersIntBounds[16] = {INT_MIN,    -1000000000, -200000000,  -1,      0,        1,
                                  2,          10,          1000,        1000000, 10000000, 200000000,
                                  1000000000, 1000000007,  INT_MAX - 1, INT_MAX};
const long long numbersLongBounds[16] = {LLONG_MIN,
                                         -1000000000000000000LL,
                                         -1000000000LL,
                                         -1,
                                         0,
                                         1,
                                         2,
                                         10,
                                         1000000,
                                         10000000,
                                         200000000,
                                         1000000000LL,
                                         1000000000000000000LL,
                                         9000000000000000000LL,
                                         LLONG_MAX - 1,
                                         LLONG_MAX};
const unsigned long long numbersUnsignedBounds[16] = {0,
                                                      1,
                                                      2,
                                                      10,
                                                      1000000,
                                                      10000000,
                                                      200000000,
                                                      1000000000ULL,
                                                      1000000000000000000ULL,
                                                      9223372036854775807ULL,
                                                      9223372036854775808ULL,
                                                      10000000000000000000ULL,
                                                      18000000000000000000ULL,
                                                      18446744073709551614ULL,
                                                      18446744073709551615ULL,
                                                      5};
const double numbersRealBounds[16] = {-std::numeric_limits<double>::infinity(),
                                      -1e300,
                                      -1e9,
                                      -1,
                                      -1e-9,
                                      -0.0,
                                      0,
                                      1e-12,
                                      1e-9,
                                      0.5,
                                      1,
                                      1e9,
                                      1e300,
                                      DBL_MAX,
                                      std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::quiet_NaN()};
const int numbersListSizes[8] = {0, 1, 2, 3, 5, 17, -1, 100000001};

struct NumbersPlan {
    int reader;
    std::string name;
    int intMin, intMax;
    long long longMin, longMax;
    unsigned long long unsignedMin, unsignedMax;
    double realMin, realMax;
    int minDigits, maxDigits;
    int listSize, indexBase;
};

// A real inside [min, max] as the range check compares (a NaN bound compares false and lets values pass).
bool numbersInRange(double value, double minv, double maxv) {
    return !(value < minv) && !(value > maxv);
}

// The digits after the point of a strict real's token.
int numbersDigitsAfterPoint(const std::string& token) {
    const size_t point = token.find('.');
    return point == std::string::npos ? 0 : int(token.size() - point - 1);
}

// An accepted strict real: its token has the demanded form and its value the demanded size.
void numbersCheckStrictReal(const NumbersPlan& plan, const std::string& token, double value) {
    FUZZ_CHECK(!__dazezir_isNaN(value));
    FUZZ_CHECK(std::fabs(value) <= 1e300);
    FUZZ_CHECK(numbersInRange(value, plan.realMin, plan.realMax));
    FUZZ_CHECK(token.find_first_not_of("-0123456789.") == std::string::npos);
    const int digits = numbersDigitsAfterPoint(token);
    FUZZ_CHECK(digits >= plan.minDigits && digits <= plan.maxDigits);
}

// Reads one value (or one list) with the reader of the plan and checks what it returned. Integer readers
// accept only canonical decimal forms, so an accepted token is exactly the value's decimal text.
void numbersReadOne(InStream& in, const NumbersPlan& plan) {
    const NumbersPlan& p = plan;
    switch (plan.reader) {
    case 0: {
        const int v = in.readInt();
        FUZZ_CHECK(vtos(v) == in.scratchToken);
        break;
    }
    case 1: {
        const int v = in.readInteger();
        FUZZ_CHECK(vtos(v) == in.scratchToken);
        break;
    }
    case 2: {
        const long long v = in.readLong();
        FUZZ_CHECK(vtos(v) == in.scratchToken);
        break;
    }
    case 3: {
        const unsigned long long v = in.readUnsignedLong();
        FUZZ_CHECK(vtos(v) == in.scratchToken);
        break;
    }
    case 4:
        FUZZ_CHECK(!__dazezir_isNaN(in.readReal()));
        break;
    case 5:
        FUZZ_CHECK(!__dazezir_isNaN(in.readDouble()));
        break;
    case 6: {
        const int v = in.readInt(p.intMin, p.intMax, p.name);
        FUZZ_CHECK(v >= p.intMin && v <= p.intMax && vtos(v) == in.scratchToken);
        break;
    }
    case 7: {
        const int v = in.readInteger(p.intMin, p.intMax, p.name);
        FUZZ_CHECK(v >= p.intMin && v <= p.intMax && vtos(v) == in.scratchToken);
        break;
    }
    case 8: {
        const long long v = in.readLong(p.longMin, p.longMax, p.name);
        FUZZ_CHECK(v >= p.longMin && v <= p.longMax && vtos(v) == in.scratchToken);
        break;
    }
    case 9: {
        const unsigned long long v = in.readUnsignedLong(p.unsignedMin, p.unsignedMax, p.name);
        FUZZ_CHECK(v >= p.unsignedMin && v <= p.unsignedMax && vtos(v) == in.scratchToken);
        break;
    }
    case 10: {
        const unsigned long long v = in.readLong(p.unsignedMin, p.unsignedMax, p.name);
        FUZZ_CHECK(v >= p.unsignedMin && v <= p.unsignedMax && vtos(v) == in.scratchToken);
        break;
    }
    case 11: {
        const double v = in.readReal(p.realMin, p.realMax, p.name);
        FUZZ_CHECK(!__dazezir_isNaN(v) && numbersInRange(v, p.realMin, p.realMax));
        break;
    }
    case 12: {
        const double v = in.readDouble(p.realMin, p.realMax, p.name);
        FUZZ_CHECK(!__dazezir_isNaN(v) && numbersInRange(v, p.realMin, p.realMax));
        break;
    }
    case 13: {
        const double v = in.readStrictReal(p.realMin, p.realMax, p.minDigits, p.maxDigits, p.name);
        numbersCheckStrictReal(p, in.scratchToken, v);
        break;
    }
    case 14: {
        const double v = in.readStrictDouble(p.realMin, p.realMax, p.minDigits, p.maxDigits, p.name);
        numbersCheckStrictReal(p, in.scratchToken, v);
        break;
    }
    case 15:
        FUZZ_CHECK(in.readInts(p.listSize, p.indexBase).size() == size_t(p.listSize));
        break;
    case 16:
        FUZZ_CHECK(in.readIntegers(p.listSize, p.indexBase).size() == size_t(p.listSize));
        break;
    case 17:
        FUZZ_CHECK(in.readLongs(p.listSize, p.indexBase).size() == size_t(p.listSize));
        break;
    case 18:
        FUZZ_CHECK(in.readUnsignedLongs(p.listSize, p.indexBase).size() == size_t(p.listSize));
        break;
    case 19:
        FUZZ_CHECK(in.readReals(p.listSize, p.indexBase).size() == size_t(p.listSize));
        break;
    case 20:
        FUZZ_CHECK(in.readDoubles(p.listSize, p.indexBase).size() == size_t(p.listSize));
        break;
    case 21:
    case 22: {
        const std::vector<int> values =
            plan.reader == 21 ? in.readInts(p.listSize, p.intMin, p.intMax, p.name, p.indexBase)
                              : in.readIntegers(p.listSize, p.intMin, p.intMax, p.name, p.indexBase);
        FUZZ_CHECK(values.size() == size_t(p.listSize));
        for (size_t i = 0; i < values.size(); i++)
            FUZZ_CHECK(values[i] >= p.intMin && values[i] <= p.intMax);
        break;
    }
    case 23: {
        const std::vector<long long> values =
            in.readLongs(p.listSize, p.longMin, p.longMax, p.name, p.indexBase);
        FUZZ_CHECK(values.size() == size_t(p.listSize));
        for (size_t i = 0; i < values.size(); i++)
            FUZZ_CHECK(values[i] >= p.longMin && values[i] <= p.longMax);
        break;
    }
    case 24: {
        const std::vector<unsigned long long> values =
            in.readUnsignedLongs(p.listSize, p.unsignedMin, p.unsignedMax, p.name, p.indexBase);
        FUZZ_CHECK(values.size() == size_t(p.listSize));
        for (size_t i = 0; i < values.size(); i++)
            FUZZ_CHECK(values[i] >= p.unsignedMin && values[i] <= p.unsignedMax);
        break;
    }
    case 25:
    case 26: {
        const std::vector<double> values =
            plan.reader == 25 ? in.readReals(p.listSize, p.realMin, p.realMax, p.name, p.indexBase)
                              : in.readDoubles(p.listSize, p.realMin, p.realMax, p.name, p.indexBase);
        FUZZ_CHECK(values.size() == size_t(p.listSize));
        for (size_t i = 0; i < values.size(); i++)
            FUZZ_CHECK(numbersInRange(values[i], p.realMin, p.realMax));
        break;
    }
    case 27:
    case 28: {
        const std::vector<double> values =
            plan.reader == 27 ? in.readStrictReals(p.listSize, p.realMin, p.realMax, p.minDigits, p.maxDigits,
                                                   p.name, p.indexBase)
                              : in.readStrictDoubles(p.listSize, p.realMin, p.realMax, p.minDigits,
                                                     p.maxDigits, p.name, p.indexBase);
        FUZZ_CHECK(values.size() == size_t(p.listSize));
        for (size_t i = 0; i < values.size(); i++)
            FUZZ_CHECK(std::fabs(values[i]) <= 1e300 && numbersInRange(values[i], p.realMin, p.realMax));
        break;
    }
    case 29: {
        // The bound texts of range messages.
        toHumanReadableString(p.intMin);
        toHumanReadableString(p.longMax);
        toHumanReadableString(p.unsignedMax);
        const long long v = in.readLong();
        FUZZ_CHECK(vtos(v) == in.scratchToken);
        break;
    }
    case 30:
        FUZZ_CHECK(!__dazezir_isNaN(stringToDouble(in, in.readWord())));
        break;
    default: {
        const std::string token = in.readWord();
        if (!token.empty() && token[0] == '-')
            FUZZ_CHECK(vtos(stringToLongLong(in, token)) == token);
        else
            FUZZ_CHECK(vtos(stringToUnsignedLongLong(in, token)) == token);
        break;
    }
    }
    // After a list read the single reads are reported without an element number again.
    FUZZ_CHECK(in.elementIndex == NO_ELEMENT_INDEX);
}

void numbersRunOne(const std::string& input) {
    const unsigned char b0 = fuzzHeaderByte(input, 0), b1 = fuzzHeaderByte(input, 1);
    const unsigned char b2 = fuzzHeaderByte(input, 2), b3 = fuzzHeaderByte(input, 3);
    NumbersPlan plan;
    plan.reader = b0 & 31;
    plan.name = (b0 & 64) != 0 ? "x" : "";
    plan.intMin = numbersIntBounds[b1 & 15];
    plan.intMax = numbersIntBounds[b1 >> 4];
    plan.longMin = numbersLongBounds[b1 & 15];
    plan.longMax = numbersLongBounds[b1 >> 4];
    plan.unsignedMin = numbersUnsignedBounds[b1 & 15];
    plan.unsignedMax = numbersUnsignedBounds[b1 >> 4];
    plan.realMin = numbersRealBounds[b1 & 15];
    plan.realMax = numbersRealBounds[b1 >> 4];
    plan.minDigits = (b2 & 15) - 2;
    plan.maxDigits = (b2 >> 4) - 2;
    plan.listSize = numbersListSizes[b3 & 7];
    plan.indexBase = (b3 >> 3) - 16;

    InStream base;
    base.strict = (b0 & 32) != 0;
    base.mode = (b0 & 128) != 0 ? _output : _input;
    InStream in(base, input.size() > 4 ? input.substr(4) : std::string());
    // Every value consumes at least one character, so this bound is never what stops a run.
    for (size_t values = 0; values <= input.size(); values++) {
        if (in.strict ? in.eof() : in.seekEof())
            break;
        numbersReadOne(in, plan);
        if (in.strict && !in.eof()) {
            if (in.curChar() == '\r')
                in.readEoln();
            else
                in.readSpace();
        }
    }
}

} // namespace

FUZZ_IN_MEMORY_MAIN(numbersRunOne)
