// The platform layer: console colours, untranslated handles, and the few file-system and handle calls the
// judge profiles need, realised with what the platform offers.
#ifndef DAZEZIR_RUN_PLATFORM_H
#define DAZEZIR_RUN_PLATFORM_H

#include <cstdio>

#include "text/compiler.h"

namespace dazezir {

// Sets a console text attribute (1 blue, 2 green, 4 red, 8 intensity; 7 is the default grey). Here it
// writes an ANSI colour sequence on standard error, only when standard error is a terminal and NO_COLOR is
// not set, so judges and tests see plain text.
void __dazezir_setConsoleAttribute(unsigned short attribute);

// Switches the handle's descriptor to untranslated mode where the C runtime translates line ends.
void __dazezir_setUntranslatedMode(std::FILE* file);

// Whether path names an existing directory.
bool __dazezir_isDirectory(const char* path);

// A new handle for writing on a duplicate of file's descriptor, so that it still reaches the same place
// after file itself is reopened elsewhere; NULL when no duplicate can be made.
std::FILE* __dazezir_duplicateForWriting(std::FILE* file);

// Lets a write to a pipe or FIFO whose reader has gone fail with an error instead of ending the process.
void __dazezir_ignoreBrokenPipe();

} // namespace dazezir

#endif
