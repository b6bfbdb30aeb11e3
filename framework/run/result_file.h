// The result file: the verdict written in plain or XML form when a checker or interactor is given a report
// file on its command line.
#ifndef DAZEZIR_RUN_RESULT_FILE_H
#define DAZEZIR_RUN_RESULT_FILE_H

#include <string>

#include "streams/in_stream.h"

namespace dazezir {

// Path of the result file; empty means that verdicts go to the console.
extern std::string resultName;
// true: the XML form; false: the plain form.
extern bool appesMode;
// Outcome names of the XML form, indexed by verdict value.
extern std::string outcomes[17];

// Writes the result file for the reported verdict and final message; on failure clears resultName and
// restarts the quit sequence on stream with _fail.
void __dazezir_writeResultFile(InStream& stream, TResult result, const std::string& message);

} // namespace dazezir

#endif
