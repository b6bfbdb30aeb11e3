// Runs code or whole programs as child processes and collects what they leave: exit code or signal,
// standard output and standard error, byte for byte.
#ifndef DAZEZIR_TESTS_SUPPORT_CHILD_PROCESS_H
#define DAZEZIR_TESTS_SUPPORT_CHILD_PROCESS_H

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

struct ChildResult {
    int exitCode = -1; // the exit code, when the child exited
    int signal = 0;    // the signal that ended the child, or 0
    std::string out;
    std::string err;
    // The child's peak resident memory in KiB, as wait4 reports it. It counts the pages the child had from
    // the forked test process before it started the program, so measure with little held in the test.
    long peakKiB = 0;
};

std::ostream& operator<<(std::ostream& os, const ChildResult& r);

// Whether peakKiB can be held to a bound: not in a build with AddressSanitizer, whose programs keep shadow
// memory and freed blocks of their own.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPeakMemoryIsBounded = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPeakMemoryIsBounded = false;
#else
constexpr bool kPeakMemoryIsBounded = true;
#endif
#else
constexpr bool kPeakMemoryIsBounded = true;
#endif

// Runs body in a forked child whose standard input reads input and whose standard output and error are
// captured; the child then exits with code 0 as a program returning from main would (exit-time handlers
// run). The framework's globals start as the parent has them: tests keep the parent's globals untouched.
ChildResult runInChild(const std::function<void()>& body, const std::string& input = "");

// Runs a program with the arguments (argv[0] is the path) and the given standard input, in workDir when
// it is not empty.
ChildResult runProgram(const std::string& path, const std::vector<std::string>& args,
                       const std::string& input = "", const std::string& workDir = "");

// Runs a program whose standard input reads the file inputPath, for inputs too big to hold in the test.
ChildResult runProgramOnFile(const std::string& path, const std::vector<std::string>& args,
                             const std::string& inputPath);

// Runs an interactor and a contestant connected to each other: each one's standard output feeds the other's
// standard input. Returns both results (their standard output is what the other read, so it is not kept).
std::pair<ChildResult, ChildResult> runInteraction(const std::string& interactor,
                                                   const std::vector<std::string>& interactorArgs,
                                                   const std::string& contestant,
                                                   const std::vector<std::string>& contestantArgs);

#endif
