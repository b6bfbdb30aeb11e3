// Tokens, words and lines: the text readers of InStream.
#include "streams/token_readers.h"
