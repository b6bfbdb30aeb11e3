// Tokens, words and lines: the text readers of InStream and their shared fast path.
// The reader members themselves are declared with the stream in in_stream.h.
#ifndef DAZEZIR_STREAMS_TOKEN_READERS_H
#define DAZEZIR_STREAMS_TOKEN_READERS_H

#include "streams/in_stream.h"

namespace dazezir {

// Reads the next token into result (after the blanks before it on a lenient stream), ending the run with the
// stream's verdict when no token is there or it is longer than the stream's tokenLengthLimit. On a lenient
// stream, the end of input is reported with endOfFileMessage when it is not NULL (the number readers' own
// message), otherwise as a missing token.
void readTokenInto(InStream& in, std::string& result, const char* endOfFileMessage);

// Reads the next token into the stream's scratch token as readTokenInto does; the text returned is where to
// read its characters soonest (the reader's block, valid until the next read, or the scratch token).
TokenText readTokenText(InStream& in, const char* endOfFileMessage);

} // namespace dazezir

#endif
