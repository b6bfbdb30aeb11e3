// Runs code or whole programs as child processes and collects what they leave.
#include "support/child_process.h"

#include "support/temp_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Points the standard handles of the current (child) process at the given files.
void redirectStandardHandles(const std::string& in, const std::string& out, const std::string& err) {
    // All three are opened before any dup2, so a failed open leaves the handles untouched; the
    // child then exits with 125, apart from the 126 of a failed chdir and the 127 of a failed
    // execv.
    const int inFd = open(in.c_str(), O_RDONLY);
    const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (inFd < 0 || outFd < 0 || errFd < 0)
        _exit(125);
    dup2(inFd, 0);
    dup2(outFd, 1);
    dup2(errFd, 2);
    close(inFd);
    close(outFd);
    close(errFd);
}

// The pointers point into path and args, which must outlive the vector; the trailing nullptr ends
// the list as execv requires, and const_cast only matches execv's parameter type.
std::vector<char*> argumentVector(const std::string& path, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Starts path with the given standard input and output descriptors and standard error in errPath.
pid_t startConnected(const std::string& path, const std::vector<std::string>& args, int in, int out,
                     const std::string& errPath, const std::vector<int>& toClose) {
    std::vector<char*> argv = argumentVector(path, args);
    const pid_t pid = fork();
    if (pid == 0) {
        const int errFd = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(in, 0);
        dup2(out, 1);
        dup2(errFd, 2);
        // toClose holds every pipe end; once 0 and 1 are duplicated, closing the rest leaves each
        // write end held only by its writer, so the reader sees end of file when the writer exits.
        for (int fd : toClose)
            close(fd);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

// wait4 blocks until that child ends and also reports its resource usage; exitCode stays -1 when a
// signal ended it, and signal stays 0 on a normal exit. The output files are read only after the
// child is gone, so they are complete.
ChildResult collect(pid_t pid, const TempDir& dir) {
    ChildResult result;
    int status = 0;
    struct rusage usage = {};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) {
        ADD_FAILURE() << "cannot start or wait for the child process";
        return result;
    }
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    result.peakKiB = usage.ru_maxrss;
    result.out = readFile(dir.file("stdout"));
    result.err = readFile(dir.file("stderr"));
    return result;
}

// Runs the program with standard input from inputPath, keeping its output and error in dir.
ChildResult runProgramIn(const TempDir& dir, const std::string& path, const std::vector<std::string>& args,
                         const std::string& inputPath, const std::string& workDir) {
    std::vector<char*> argv = argumentVector(path, args);
    // Buffered output of the test process is flushed before fork, so a child cannot write the same
    // buffered bytes a second time.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        redirectStandardHandles(inputPath, dir.file("stdout"), dir.file("stderr"));
        // The handles are redirected before chdir, so inputPath and the output files are opened
        // relative to the test's own directory.
        if (!workDir.empty() && chdir(workDir.c_str()) != 0)
            _exit(126);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    return collect(pid, dir);
}

} // namespace

std::ostream& operator<<(std::ostream& os, const ChildResult& r) {
    return os << "{exit " << r.exitCode << ", signal " << r.signal << ", stdout \"" << r.out
              << "\", stderr \"" << r.err << "\", peak " << r.peakKiB << " KiB}";
}

// std::exit ends the child, so exit-time handlers run and stdio buffers reach the captured files;
// a body that exits by itself keeps its own code.
ChildResult runInChild(const std::function<void()>& body, const std::string& input) {
    TempDir dir;
    dir.write("stdin", input);
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        redirectStandardHandles(dir.file("stdin"), dir.file("stdout"), dir.file("stderr"));
        body();
        std::exit(0);
    }
    return collect(pid, dir);
}

ChildResult runProgram(const std::string& path, const std::vector<std::string>& args,
                       const std::string& input, const std::string& workDir) {
    TempDir dir;
    // write returns the path of the stdin file; dir lives until collect has read the outputs.
    return runProgramIn(dir, path, args, dir.write("stdin", input), workDir);
}

ChildResult runProgramOnFile(const std::string& path, const std::vector<std::string>& args,
                             const std::string& inputPath) {
    TempDir dir;
    return runProgramIn(dir, path, args, inputPath, "");
}

std::pair<ChildResult, ChildResult> runInteraction(const std::string& interactor,
                                                   const std::vector<std::string>& interactorArgs,
                                                   const std::string& contestant,
                                                   const std::vector<std::string>& contestantArgs) {
    TempDir interactorDir;
    TempDir contestantDir;
    int toInteractor[2];
    int toContestant[2];
    // On failure a test failure is recorded and both results keep exitCode -1.
    if (pipe(toInteractor) != 0 || pipe(toContestant) != 0) {
        ADD_FAILURE() << "cannot create pipes";
        return {};
    }
    const std::vector<int> ends = {toInteractor[0], toInteractor[1], toContestant[0], toContestant[1]};
    // Standard output goes into the pipes, so these empty files give collect an empty out to read.
    interactorDir.write("stdout", "");
    contestantDir.write("stdout", "");
    std::fflush(nullptr);
    // The interactor reads toInteractor and writes toContestant; the contestant is wired the other
    // way round.
    const pid_t interactorPid = startConnected(interactor, interactorArgs, toInteractor[0], toContestant[1],
                                               interactorDir.file("stderr"), ends);
    const pid_t contestantPid = startConnected(contestant, contestantArgs, toContestant[0], toInteractor[1],
                                               contestantDir.file("stderr"), ends);
    // The parent closes its copies too; while they stay open, neither child would see end of file
    // on its read end.
    for (int fd : ends)
        close(fd);
    return {collect(interactorPid, interactorDir), collect(contestantPid, contestantDir)};
}
