// Numeric tokens: exact grammars for integers, unsigned integers and reals, range checks with readable
// bounds, and bounds hits reported to the validator. The reader members are declared with the stream in
// in_stream.h and defined in numbers.cpp.
#ifndef DAZEZIR_STREAMS_NUMBERS_H
#define DAZEZIR_STREAMS_NUMBERS_H

#include <string>

#include "streams/in_stream.h"

namespace dazezir {

// Converts a token by the integer grammar, quitting on the stream when it is not a canonical 64-bit integer.
long long stringToLongLong(InStream& in, const std::string& text);

// Converts a token by the unsigned grammar, quitting on the stream when it is not a canonical 64-bit
// unsigned integer.
unsigned long long stringToUnsignedLongLong(InStream& in, const std::string& text);

// Converts a token by the lenient real grammar, quitting on the stream when it is not a real number.
double stringToDouble(InStream& in, const std::string& text);

// A bound as shown in range messages: 1000000000 gives "10^9", 200000000 gives "2*10^8".
std::string toHumanReadableString(int n);
std::string toHumanReadableString(long long n);
std::string toHumanReadableString(unsigned long long n);

// Whether value is not a number, without trusting the floating-point comparison rules alone.
bool __dazezir_isNaN(double value);

} // namespace dazezir

#endif
