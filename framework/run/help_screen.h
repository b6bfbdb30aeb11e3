// The program's display name and the help screen that "--help" shows for checkers and interactors.
#ifndef DAZEZIR_RUN_HELP_SCREEN_H
#define DAZEZIR_RUN_HELP_SCREEN_H

#include <string>

#include "text/text_helpers.h"

namespace dazezir {

// The framework's version text.
#define DAZEZIR_VERSION "0.9.34-SNAPSHOT"

// The name shown on the help screen; "untitled checker" until setName.
extern std::string checkerName;

extern const char* latestFeatures[84];

// Sets the display name: setName("compares %d numbers", n).
void setName(const char* format, ...) DAZEZIR_PRINTF_FORMAT(1, 2);

// Prints the help screen on standard error and exits with code 3.
[[noreturn]] void __dazezir_help();

} // namespace dazezir

#endif
