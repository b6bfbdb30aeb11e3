// Numeric tokens on a stream: the forms of the grammars that end the run on a stream when a token does not
// parse. The reader members are declared with the stream in in_stream.h and defined in numbers.cpp; the pure
// parsing is in number_parsing.h, the messages and range checks in number_checks.h.
#ifndef DAZEZIR_STREAMS_NUMBERS_H
#define DAZEZIR_STREAMS_NUMBERS_H

#include <string>

#include "streams/in_stream.h"
#include "streams/number_checks.h"
#include "streams/number_parsing.h"

namespace dazezir {

// Converts a token by the integer grammar, quitting on the stream when it is not a canonical 64-bit integer.
long long stringToLongLong(InStream& in, const std::string& text);

// Converts a token by the unsigned grammar, quitting on the stream when it is not a canonical 64-bit
// unsigned integer.
unsigned long long stringToUnsignedLongLong(InStream& in, const std::string& text);

// Converts a token by the lenient real grammar, quitting on the stream when it is not a real number.
double stringToDouble(InStream& in, const std::string& text);

} // namespace dazezir

#endif
