// Tokens, words and lines: the text readers of InStream and their shared fast path.
// The reader members themselves are declared with the stream in in_stream.h.
#ifndef DAZEZIR_STREAMS_TOKEN_READERS_H
#define DAZEZIR_STREAMS_TOKEN_READERS_H

#include "streams/in_stream.h"

namespace dazezir {

// Reads the next token into result straight from a named file's buffer (after the blanks before it on a
// lenient stream) when the token and the character after it are there whole, and returns where its bytes lie
// in the buffer (valid until the next read). Otherwise returns NULL having taken at most those blanks, and
// the caller reads on with readWordTo, which then reads the same.
const char* __dazezir_readBufferedToken(InStream& in, std::string& result);

} // namespace dazezir

#endif
