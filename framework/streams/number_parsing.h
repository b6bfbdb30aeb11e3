// Number parsing: pure functions that turn a token's text into a value or the reason it is not one, by the
// exact grammars of the integer, unsigned and real readers. No stream, no message, no range.
#ifndef DAZEZIR_STREAMS_NUMBER_PARSING_H
#define DAZEZIR_STREAMS_NUMBER_PARSING_H

#include <string>

#include "text/token_text.h"

namespace dazezir {

// The outcome of a parse: the value, or which grammar rejected the text (each has its own message).
enum NumberParse {
    NUMBER_PARSED,
    NUMBER_NOT_INTEGER,       // not an integer by the grammar
    NUMBER_NOT_INT64,         // an integer beyond 64 bits
    NUMBER_NOT_INT32,         // an integer beyond 32 bits
    NUMBER_NOT_UNSIGNED,      // not an unsigned integer by the grammar
    NUMBER_NOT_UINT64,        // an unsigned integer beyond 64 bits
    NUMBER_NOT_REAL,          // not a real number
    NUMBER_NOT_STRICT_REAL,   // not a real in strict form
    NUMBER_WRONG_AFTER_POINT, // a strict real with a count of digits after the point out of the bounds
    NUMBER_REDUNDANT_MINUS    // a strict real "-0", "-0.00"
};

// The integer grammar: an optional '-' and digits without leading zeros, "-0" excluded, within 64 bits.
// The empty text reads as 0.
NumberParse parseInteger(const TokenText& text, long long& value);
// The integer grammar within 32 bits.
NumberParse parseInt(const TokenText& text, int& value);
// The unsigned grammar: digits without leading zeros, within 64 bits. The empty text reads as 0.
NumberParse parseUnsigned(const TokenText& text, unsigned long long& value);
// The lenient real grammar: an optional sign, digits with at most one point (at least one digit), then
// optionally 'e' or 'E', an optional sign and at least one digit; valued as the formatted scan reads it.
NumberParse parseReal(const TokenText& text, double& value);
// The strict real grammar: an optional '-', an integer part without leading zeros and a point with
// minAfterPointDigitCount to maxAfterPointDigitCount digits after it (none when that may be 0); no exponent,
// no '+', no negative zero, magnitude at most 1e300.
NumberParse parseStrictReal(const TokenText& text, int minAfterPointDigitCount, int maxAfterPointDigitCount,
                            double& value);

// Whether value is not a number, without trusting the floating-point comparison rules alone.
bool __dazezir_isNaN(double value);

} // namespace dazezir

#endif
