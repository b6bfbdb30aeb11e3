// Command-line options: the argument and option tables, their accessors and the typed converters.
#include "options/options.h"

void prepareOpts(int, char**) {}
