// Character sources: the standard-handle, buffered-file and string readers.
#include "streams/char_sources.h"
