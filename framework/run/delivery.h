// Verdict delivery: how a verdict the quit sequence reached leaves the process under the judge profile in
// force (console and result file, feedback files, the outcome line, the exit code).
//
// A profile changes only this and how the registrations read the command line; the verdict, its message and
// the turning of verdicts by stream role are the same in every profile. The profile and the exit-code macros
// are read where delivery.cpp is compiled: in a one-file program that is the program itself (so -D flags and
// a #define before the include work); the modular library reads them when it is built.
#ifndef DAZEZIR_RUN_DELIVERY_H
#define DAZEZIR_RUN_DELIVERY_H

#include <cstdio>
#include <string>

#include "streams/in_stream.h"

namespace dazezir {

// The judge conventions a program can speak.
enum TJudgeProfile { _nativeProfile, _packageProfile, _cmsProfile, _ejudgeProfile };

// The profile in force; the registrations set it, a program that never registers keeps the native one.
extern TJudgeProfile judgeProfile;

// Under the problem-package profile: the feedback directory, ending with a path separator; empty when the
// feedback files are not written.
extern std::string feedbackDir;

// Under the CMS profile: where the outcome line goes when standard output is taken by the contestant's FIFO
// (the real standard output, duplicated); NULL means standard output itself.
extern std::FILE* __dazezir_outcomeFile;

// What the quit sequence learnt about the reported verdict beyond its value: a presentation error that was
// an unexpected end of the contestant's output, or a failure that was raised on the test input (for a
// validator: a rejected input rather than a bug).
struct VerdictCause {
    bool unexpectedEof;
    bool inputRejected;
};

extern VerdictCause verdictCause;

// The profile selected by the macros DAZEZIR_JUDGE_PACKAGE, DAZEZIR_JUDGE_CMS and EJUDGE where the framework
// is compiled; native when none is defined.
TJudgeProfile builtJudgeProfile();

// Whether the code of the profile is compiled. A one-file program compiles only the profiles it can be in:
// the one its macros select, the native one (which a program that never registers keeps) and, when it is
// built native, the problem-package one (a checker or interactor given a feedback directory); the code of
// the others is left unreferenced. The prebuilt library holds every profile.
bool profileCompiled(TJudgeProfile profile);

// Sends the reported verdict (word, colour and message as the quit sequence chose them) to the channels of
// the profile in force. A channel that cannot be written restarts the quit sequence on stream with _fail.
void __dazezir_deliverVerdict(InStream& stream, TResult result, const std::string& word, unsigned short color,
                              const std::string& message);

// The last step of the quit sequence: the closing line of a run with a result file, then the exit code of
// the reported verdict under the profile in force.
[[noreturn]] void __dazezir_endDelivery(TResult result);

// The exit code of a reported verdict under the profile in force and the exit-code macros.
int __dazezir_deliveryExitCode(TResult result);

// Called by the finalize guard when the process exits without a verdict: under the problem-package profile a
// validator that got there accepted its input, which that convention reports with exit code 42.
void __dazezir_deliverNormalEnd();

} // namespace dazezir

#endif
