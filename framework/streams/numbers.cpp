// Numeric tokens on a stream: the number reader members and the stream forms of the grammars, which glue
// the token readers, the pure parsing (number_parsing.cpp) and the checks (number_checks.cpp).
#include "streams/numbers.h"

#include <vector>

#include "streams/token_readers.h"

namespace dazezir {

namespace {

// One token, read into the scratch token and valued from where the reader holds it; on a lenient stream the
// end of input is reported with the reader's own message.
DAZEZIR_INLINE TokenText numbersReadToken(InStream& in, const char* endOfFileMessage) {
    // The returned text views characters that the next read on the stream may overwrite (the
    // scratch token, or the reader's block when the token lay whole in it), so it must be valued
    // at once. The message is used only on a lenient stream; a strict one reports a missing token
    // with the generic "token expected" text.
    return readTokenText(in, endOfFileMessage);
}

// The value of a token by a grammar (parse), or the end of the run on the stream with the grammar's message.
template <typename T>
T numbersValue(InStream& in, NumberParse (*parse)(const TokenText&, T&), const TokenText& text) {
    T value = 0;
    // T is deduced from parse alone, because text's type does not depend on it; that is what lets
    // the std::string callers below convert to TokenText here.
    const NumberParse parsed = parse(text, value);
    // Any other outcome goes to rejectNumber with the token, e.g. NUMBER_NOT_INT32 for
    // "2147483648" read by parseInt, so that the message names the grammar that refused it.
    if (parsed != NUMBER_PARSED)
        rejectNumber(in, parsed, text);
    return value;
}

} // namespace

// An empty string reads as 0 by the grammar. "-0" and "007" fail as not integers;
// "9223372036854775808" accumulates to 2^63, whose sign bit contradicts the missing '-', so it
// fails as beyond 64 bits.
DAZEZIR_INLINE long long stringToLongLong(InStream& in, const std::string& text) {
    return numbersValue(in, parseInteger, text);
}

// Digits only: "-1" and "+1" fail the digit test, and "18446744073709551616" fails the one
// comparison against the largest 20-digit value.
DAZEZIR_INLINE unsigned long long stringToUnsignedLongLong(InStream& in, const std::string& text) {
    return numbersValue(in, parseUnsigned, text);
}

// The grammar is checked before the scan, so "1e" and "1e+" are rejected whatever the C library
// would take; "1E-3" and "+2" read, and a NaN result is rejected.
DAZEZIR_INLINE double stringToDouble(InStream& in, const std::string& text) {
    return numbersValue(in, parseReal, text);
}

// Parsed as 64 bits first, so "3000000000" is a well-formed integer reported as beyond 32 bits
// rather than as not an integer.
DAZEZIR_INLINE int InStream::readInteger() {
    return numbersValue(*this, parseInt, numbersReadToken(*this, "Unexpected end of file - int32 expected"));
}

DAZEZIR_INLINE int InStream::readInt() {
    return readInteger();
}

DAZEZIR_INLINE long long InStream::readLong() {
    // On a lenient stream, the end of input before the token is reported with this int64 message.
    return numbersValue(*this, parseInteger,
                        numbersReadToken(*this, "Unexpected end of file - int64 expected"));
}

DAZEZIR_INLINE unsigned long long InStream::readUnsignedLong() {
    // Reads by the unsigned grammar, so a leading '-' or '+' is rejected here.
    return numbersValue(*this, parseUnsigned,
                        numbersReadToken(*this, "Unexpected end of file - int64 expected"));
}

DAZEZIR_INLINE double InStream::readReal() {
    return numbersValue(*this, parseReal,
                        numbersReadToken(*this, "Unexpected end of file - double expected"));
}

DAZEZIR_INLINE double InStream::readDouble() {
    return readReal();
}

DAZEZIR_INLINE int InStream::readInteger(int minv, int maxv, const std::string& variableName) {
    // The range is checked only after the token passed the grammar; "Integer" is handed to the
    // range check as the name of the kind of value.
    return checkNumberRange(*this, "Integer", readInteger(), minv, maxv, variableName);
}

DAZEZIR_INLINE int InStream::readInt(int minv, int maxv, const std::string& variableName) {
    return readInteger(minv, maxv, variableName);
}

DAZEZIR_INLINE long long InStream::readLong(long long minv, long long maxv, const std::string& variableName) {
    return checkNumberRange(*this, "Integer", readLong(), minv, maxv, variableName);
}

DAZEZIR_INLINE unsigned long long InStream::readUnsignedLong(unsigned long long minv, unsigned long long maxv,
                                                             const std::string& variableName) {
    return checkNumberRange(*this, "Unsigned integer", readUnsignedLong(), minv, maxv, variableName);
}

// With unsigned bounds this overload reads by the unsigned grammar, so readLong(0ULL, 10ULL, "n")
// lands here and rejects a token such as "-5".
DAZEZIR_INLINE unsigned long long InStream::readLong(unsigned long long minv, unsigned long long maxv,
                                                     const std::string& variableName) {
    return readUnsignedLong(minv, maxv, variableName);
}

DAZEZIR_INLINE double InStream::readReal(double minv, double maxv, const std::string& variableName) {
    // The bounds apply to the scanned double, so a bound like 0.1 is compared with the rounded
    // value of the token.
    return checkNumberRange(*this, "Double", readReal(), minv, maxv, variableName);
}

DAZEZIR_INLINE double InStream::readDouble(double minv, double maxv, const std::string& variableName) {
    return readReal(minv, maxv, variableName);
}

DAZEZIR_INLINE double InStream::readStrictReal(double minv, double maxv, int minAfterPointDigitCount,
                                               int maxAfterPointDigitCount, const std::string& variableName) {
    // The token is taken before the digit-count bounds are checked, so bad bounds from the caller
    // still consume one token before the _fail.
    const TokenText token = numbersReadToken(*this, "Unexpected end of file - strict double expected");
    // Negative or crossed digit-count bounds are the caller's error (_fail), not a fault of the
    // input.
    if (minAfterPointDigitCount < 0)
        quit(_fail, "stringToStrictDouble: minAfterPointDigitCount should be non-negative.");
    if (minAfterPointDigitCount > maxAfterPointDigitCount)
        quit(_fail, "stringToStrictDouble: minAfterPointDigitCount should be less or equal to "
                    "maxAfterPointDigitCount.");
    double value = 0;
    // With bounds 1 and 2: "1.5" parses; "1" gives NUMBER_WRONG_AFTER_POINT; "01.5", "1.", "+1"
    // and "1e5" give NUMBER_NOT_STRICT_REAL; "-0.0" gives NUMBER_REDUNDANT_MINUS.
    const NumberParse parsed =
        parseStrictReal(token, minAfterPointDigitCount, maxAfterPointDigitCount, value);
    // The digit-count bounds go along so that the after-point message can show them.
    if (parsed != NUMBER_PARSED)
        rejectNumber(*this, parsed, token, minAfterPointDigitCount, maxAfterPointDigitCount);
    // Reached only for a token of the strict form, so the range test never sees an exponent or a
    // negative zero.
    return checkNumberRange(*this, "Strict double", value, minv, maxv, variableName);
}

DAZEZIR_INLINE double InStream::readStrictDouble(double minv, double maxv, int minAfterPointDigitCount,
                                                 int maxAfterPointDigitCount,
                                                 const std::string& variableName) {
    return readStrictReal(minv, maxv, minAfterPointDigitCount, maxAfterPointDigitCount, variableName);
}

// The list forms differ only in the operation named in their size messages and the element reader.

DAZEZIR_INLINE std::vector<int> InStream::readInts(int size, int indexBase) {
    // The true marks the elements as tokens, the same flag tokenReaderList passes for its token
    // lists. readInts and readIntegers differ only in the operation named in size messages.
    return __dazezir_readList<int>("readInts", size, indexBase, true, [&] { return readInteger(); });
}

DAZEZIR_INLINE std::vector<int> InStream::readIntegers(int size, int indexBase) {
    return __dazezir_readList<int>("readIntegers", size, indexBase, true, [&] { return readInteger(); });
}

DAZEZIR_INLINE std::vector<long long> InStream::readLongs(int size, int indexBase) {
    return __dazezir_readList<long long>("readLongs", size, indexBase, true, [&] { return readLong(); });
}

DAZEZIR_INLINE std::vector<unsigned long long> InStream::readUnsignedLongs(int size, int indexBase) {
    return __dazezir_readList<unsigned long long>("readUnsignedLongs", size, indexBase, true,
                                                  [&] { return readUnsignedLong(); });
}

DAZEZIR_INLINE std::vector<double> InStream::readReals(int size, int indexBase) {
    return __dazezir_readList<double>("readReals", size, indexBase, true, [&] { return readReal(); });
}

DAZEZIR_INLINE std::vector<double> InStream::readDoubles(int size, int indexBase) {
    return __dazezir_readList<double>("readDoubles", size, indexBase, true, [&] { return readReal(); });
}

DAZEZIR_INLINE std::vector<int> InStream::readInts(int size, int minv, int maxv,
                                                   const std::string& variablesName, int indexBase) {
    // Bounds and name are captured by reference, and each element is range-checked as it is read,
    // before the next token is taken.
    return __dazezir_readList<int>("readInts", size, indexBase, true,
                                   [&] { return readInteger(minv, maxv, variablesName); });
}

DAZEZIR_INLINE std::vector<int> InStream::readIntegers(int size, int minv, int maxv,
                                                       const std::string& variablesName, int indexBase) {
    return __dazezir_readList<int>("readIntegers", size, indexBase, true,
                                   [&] { return readInteger(minv, maxv, variablesName); });
}

DAZEZIR_INLINE std::vector<long long> InStream::readLongs(int size, long long minv, long long maxv,
                                                          const std::string& variablesName, int indexBase) {
    return __dazezir_readList<long long>("readLongs", size, indexBase, true,
                                         [&] { return readLong(minv, maxv, variablesName); });
}

DAZEZIR_INLINE std::vector<unsigned long long> InStream::readUnsignedLongs(int size, unsigned long long minv,
                                                                           unsigned long long maxv,
                                                                           const std::string& variablesName,
                                                                           int indexBase) {
    // Elements go through the unsigned grammar and its range check one by one, in order.
    return __dazezir_readList<unsigned long long>("readUnsignedLongs", size, indexBase, true, [&] {
        return readUnsignedLong(minv, maxv, variablesName);
    });
}

DAZEZIR_INLINE std::vector<double> InStream::readReals(int size, double minv, double maxv,
                                                       const std::string& variablesName, int indexBase) {
    return __dazezir_readList<double>("readReals", size, indexBase, true,
                                      [&] { return readReal(minv, maxv, variablesName); });
}

DAZEZIR_INLINE std::vector<double> InStream::readDoubles(int size, double minv, double maxv,
                                                         const std::string& variablesName, int indexBase) {
    return __dazezir_readList<double>("readDoubles", size, indexBase, true,
                                      [&] { return readReal(minv, maxv, variablesName); });
}

DAZEZIR_INLINE std::vector<double>
InStream::readStrictReals(int size, double minv, double maxv, int minAfterPointDigitCount,
                          int maxAfterPointDigitCount, const std::string& variablesName, int indexBase) {
    // Each element goes through readStrictReal, so the digit-count bounds are checked again for
    // every element, after its token has been read.
    return __dazezir_readList<double>("readStrictReals", size, indexBase, true, [&] {
        return readStrictReal(minv, maxv, minAfterPointDigitCount, maxAfterPointDigitCount, variablesName);
    });
}

DAZEZIR_INLINE std::vector<double>
InStream::readStrictDoubles(int size, double minv, double maxv, int minAfterPointDigitCount,
                            int maxAfterPointDigitCount, const std::string& variablesName, int indexBase) {
    return __dazezir_readList<double>("readStrictDoubles", size, indexBase, true, [&] {
        // Calls readStrictReal directly rather than through readStrictDouble, so both list forms
        // share one element reader.
        return readStrictReal(minv, maxv, minAfterPointDigitCount, maxAfterPointDigitCount, variablesName);
    });
}

} // namespace dazezir
