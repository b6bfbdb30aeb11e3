// Number checks: what a stream does with a parse outcome or a value, the rejection and range messages, the
// bounds as shown in them, and the bounds hits reported to the validator.
#ifndef DAZEZIR_STREAMS_NUMBER_CHECKS_H
#define DAZEZIR_STREAMS_NUMBER_CHECKS_H

#include <string>

#include "streams/in_stream.h"
#include "streams/number_parsing.h"

namespace dazezir {

// Ends the run on the stream with the message for a rejected token (reason is not NUMBER_PARSED); the digit
// counts are those a strict real was asked for.
[[noreturn]] void rejectNumber(InStream& in, NumberParse reason, const TokenText& token,
                               int minAfterPointDigitCount = 0, int maxAfterPointDigitCount = 0);

// The range check of every range form: a value outside [minv, maxv] ends the run with a wrong answer on the
// stream, worded with kind ("Integer", "Unsigned integer", "Double", "Strict double"), the name and, during a
// list read, the element number; a value within range on a strict stream with a name tells the validator
// which bounds it hit.
int checkNumberRange(InStream& in, const char* kind, int value, int minv, int maxv, const std::string& name);
long long checkNumberRange(InStream& in, const char* kind, long long value, long long minv, long long maxv,
                           const std::string& name);
unsigned long long checkNumberRange(InStream& in, const char* kind, unsigned long long value,
                                    unsigned long long minv, unsigned long long maxv,
                                    const std::string& name);
double checkNumberRange(InStream& in, const char* kind, double value, double minv, double maxv,
                        const std::string& name);

// A bound as shown in range messages: 1000000000 gives "10^9", 200000000 gives "2*10^8".
std::string toHumanReadableString(int n);
std::string toHumanReadableString(long long n);
std::string toHumanReadableString(unsigned long long n);

} // namespace dazezir

#endif
