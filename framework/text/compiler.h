// Compiler-facing macros shared by every layer: how out-of-line functions are defined, printf-style format
// checking, and failure paths kept out of hot code.
#ifndef DAZEZIR_TEXT_COMPILER_H
#define DAZEZIR_TEXT_COMPILER_H

// How the framework's out-of-line functions are defined. The modular library compiles each of them once; the
// single file (dist/dazezir.h) defines them inline, so that a one-file program generates code only for what
// it uses (see the top of that file for its modes). There it also defines DAZEZIR_ONE_FILE_PROGRAM, which
// leaves out the code of the judge profiles the program cannot be in (run/delivery.h).
#ifndef DAZEZIR_INLINE
#define DAZEZIR_INLINE
#endif

#if defined(__GNUC__) || defined(__clang__)
#define DAZEZIR_PRINTF_FORMAT(formatIndex, firstArgument)                                                    \
    __attribute__((format(printf, formatIndex, firstArgument)))
#else
#define DAZEZIR_PRINTF_FORMAT(formatIndex, firstArgument)
#endif

// Marks a failure path (building a message, then ending the run) that the readers call, so that it is kept
// out of them: a reader then saves no more registers than its common path needs.
#if defined(__GNUC__) || defined(__clang__)
#define DAZEZIR_COLD __attribute__((noinline, cold))
#else
#define DAZEZIR_COLD
#endif

// Marks a small step of the readers' hot paths that is compiled in place wherever it is called: the
// compiler's own choice keeps it out of line where a reader class calls it twice, and the call then costs as
// much as the step.
#if defined(__GNUC__) || defined(__clang__)
#define DAZEZIR_IN_PLACE inline __attribute__((always_inline))
#else
#define DAZEZIR_IN_PLACE inline
#endif

#endif
