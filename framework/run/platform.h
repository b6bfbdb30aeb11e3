// The platform layer: console colours, untranslated handles, writes to a reader that is gone, the kind of a
// named file, and the few handle calls the judge profiles need, realised with what the platform offers.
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

// Makes a write to a pipe whose reader is gone fail as a write error instead of ending the process: an
// interactor outlives a contestant that exits or closes its input, and reads the end of its output.
void ignoreBrokenPipe();

// Whether something other than a regular file (a directory, a FIFO, a device) is at path. Asked before a
// named stream is opened, which could wait for a writer forever (a FIFO) or read something that has no
// size (a directory); false when nothing is there.
bool existsAsNonRegularFile(const char* path);

} // namespace dazezir

#endif
