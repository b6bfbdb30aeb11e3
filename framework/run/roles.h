// Program roles: the registration of checkers, validators and interactors from their command lines, and the
// finalize guard that checks at exit that a checker quit and a validator read its whole input.
#ifndef DAZEZIR_RUN_ROLES_H
#define DAZEZIR_RUN_ROLES_H

#include <fstream>
#include <string>
#include <vector>

#include "run/verdicts.h"
#include "streams/in_stream.h"

namespace dazezir {

class DazezirFinalizeGuard {
public:
    // While true, quits and successful readEof calls on inf are counted.
    static bool alive;

    int quitCount;
    int readEofCount;

    DazezirFinalizeGuard() : quitCount(0), readEofCount(0) {}

    // The exit-time check; then the validator's overview log is written.
    ~DazezirFinalizeGuard();
};

extern DazezirFinalizeGuard dazezirFinalizeGuard;

// What the guard calls at exit to write the validator's overview log: NULL until a validator registers. Only
// the validator's registration refers to the log, so other programs do not compile it.
extern void (*overviewLogWriter)();

// The guard's count of readEof calls, as the streams' readEof hook (streamReadEofHook).
void countReadEofForGuard(InStream& stream);

// Watches tout's lifetime: defined right before tout, so it is destroyed right after it, and a verdict
// reported later at exit (by the guard) knows not to touch the destroyed file.
struct __dazezir_ToutWatch {
    static bool toutDestroyed;
    ~__dazezir_ToutWatch() { toutDestroyed = true; }
};

extern __dazezir_ToutWatch __dazezir_toutWatch;

// The interactor's test-output file.
extern std::fstream tout;

// Closes tout when it is open and still exists (the last step of the quit sequence).
void __dazezir_closeTestOutput();

// Checker: registerDazezirCmd(argc, argv) with input-file output-file answer-file [report-file [-appes]];
// under the judge profiles the command line of that judge (docs/judges.md), and the extra arguments become
// readable with opt and has_opt.
void registerDazezirCmd(int argc, char* argv[]);

// A checker's own arguments (a tolerance, flags), called before the registration. On the native command line
// they follow "--": `checker input output answer [report-file [-appes]] -- 1e-9`; it returns the words after
// the first "--" and shortens argc to the arguments before it, so that registerDazezirCmd(argc, argv) reads
// only those (without "--" it returns nothing and leaves argc as it is). Where the judge's convention has
// a place for them (the problem-package and CMS profiles: every argument after the third) it returns those
// words and leaves argc alone.
std::vector<std::string> checkerArguments(int& argc, char* argv[]);

// Checker with its files named in code: registerDazezir(3, "in.txt", "out.txt", "ans.txt").
void registerDazezir(int argc, ...);

// Interactor: input-file output-file [answer-file [report-file [-appes]]]; the contestant's output is read
// from standard input. Under the judge profiles the command line of that judge (docs/judges.md).
void registerInteraction(int argc, char* argv[]);

// Registers the generator role: checks the version (0 or 1), seeds rnd from all arguments and parses the
// options. Call first in main: registerGen(argc, argv, 1).
void registerGen(int argc, char* argv[], int randomGeneratorVersion);

// The same with version 0, after printing an advice text on standard error.
void registerGen(int argc, char* argv[]);

// Validator reading standard input strictly.
void registerValidation();

// Validator with the options --testset, --group and --testOverviewLogFileName; every argument is also
// readable with opt and has_opt (max_n=1000 included).
void registerValidation(int argc, char* argv[]);

// Sends further standard output to the file named by the test number.
void startTest(int test);

// Switches off the exit-time checks (the overview log is still written).
void disableFinalizeGuard();

// Ends the run when NaN detection does not work (as under -ffast-math).
void __dazezir_ensuresPreconditions();

} // namespace dazezir

#endif
