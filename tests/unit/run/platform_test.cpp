// Unit tests of the platform layer: colours reach a terminal as ANSI sequences, and nothing else does.
#include <gtest/gtest.h>

#include "dazezir.h"
#include "support/child_process.h"
#include "support/temp_files.h"

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs body in a child whose standard error is a pseudo-terminal, and returns what the terminal received.
std::string stderrOnATerminal(void (*body)(), bool noColor) {
    // A pseudo-terminal pair serves as the console. The child writes to the slave side and the
    // parent reads what arrives at the master.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return "";
    }
    // The name is copied into a string before fork because ptsname returns a pointer to static
    // storage.
    const std::string slaveName = ptsname(master);
    // Flushing every stream before fork keeps buffered output from being written twice, once by
    // each process.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Only descriptor 2 is pointed at the slave, so standard error is the one stream that is a
        // terminal.
        const int slave = open(slaveName.c_str(), O_RDWR | O_NOCTTY);
        dup2(slave, 2);
        // NO_COLOR is set or removed only in the child, which leaves the parent's environment
        // unchanged.
        if (noColor)
            setenv("NO_COLOR", "1", 1);
        else
            unsetenv("NO_COLOR");
        body();
        std::exit(0);
    }
    std::string received;
    char chunk[4096];
    // The loop ends when read returns 0 or an error. That happens once no process holds the slave
    // open any more.
    for (;;) {
        const ssize_t n = read(master, chunk, sizeof(chunk));
        if (n <= 0)
            break;
        received.append(chunk, size_t(n));
    }
    // The child is reaped only after its output has been drained, so it cannot stay blocked
    // writing to a full terminal buffer.
    waitpid(pid, nullptr, 0);
    close(master);
    return received;
}

void wrongAnswer() {
    quit(_wa, "no");
}

TEST(Platform, VerdictWordIsColouredOnATerminal) {
    // The terminal turns each line feed into carriage return + line feed.
    EXPECT_EQ(stderrOnATerminal(wrongAnswer, false), "\033[91mFAIL \033[0m\033[0mno ()\033[0m\r\n\033[0m");
}

// With NO_COLOR set, no escape sequence is written even though standard error is a terminal.
TEST(Platform, NoColorLeavesPlainText) {
    EXPECT_EQ(stderrOnATerminal(wrongAnswer, true), "FAIL no ()\r\n");
}

// Each attribute yields one sequence, in call order: 10 gives 92, 12 gives 91, 11 gives 96, 14
// gives 93, 1 gives 34, 4 gives 31, and 7 gives a reset.
TEST(Platform, AttributesMapToAnsiColours) {
    const std::string received = stderrOnATerminal(
        [] {
            for (unsigned short attribute : {10, 12, 11, 14, 1, 4, 7})
                dazezir::__dazezir_setConsoleAttribute(attribute);
        },
        false);
    EXPECT_EQ(received, "\033[92m\033[91m\033[96m\033[93m\033[34m\033[31m\033[0m");
}

TEST(Platform, NothingIsWrittenWhenStandardErrorIsAFile) {
    // The child's standard error is captured and is not a terminal, so setting an attribute must
    // write nothing.
    const ChildResult r = runInChild([] { dazezir::__dazezir_setConsoleAttribute(12); });
    EXPECT_EQ(r.err, "");
}

// A trailing slash still names a directory. An empty path and a null pointer both give false.
TEST(Platform, DirectoriesAreToldFromFilesAndMissingPaths) {
    TempDir dir;
    EXPECT_TRUE(dazezir::__dazezir_isDirectory(dir.path().c_str()));
    EXPECT_TRUE(dazezir::__dazezir_isDirectory((dir.path() + "/").c_str()));
    EXPECT_FALSE(dazezir::__dazezir_isDirectory(dir.write("file.txt", "x").c_str()));
    EXPECT_FALSE(dazezir::__dazezir_isDirectory(dir.file("missing").c_str()));
    EXPECT_FALSE(dazezir::__dazezir_isDirectory(""));
    EXPECT_FALSE(dazezir::__dazezir_isDirectory(nullptr));
}

// The duplicate keeps reaching the original place after standard output is sent elsewhere.
TEST(Platform, DuplicateForWritingOutlivesAReopenedHandle) {
    TempDir dir;
    const std::string elsewhere = dir.file("elsewhere.txt");
    // The duplicate is taken before freopen, so it keeps the captured standard output while stdout
    // is moved to the file. Each line then lands in a different place.
    const ChildResult r = runInChild([&] {
        std::FILE* original = dazezir::__dazezir_duplicateForWriting(stdout);
        // Exit code 1 marks a failed setup, which the exitCode check below tells apart from output
        // reaching the wrong place.
        if (original == nullptr || std::freopen(elsewhere.c_str(), "w", stdout) == nullptr)
            std::exit(1);
        std::printf("to the file\n");
        std::fprintf(original, "to the original\n");
        std::exit(0);
    });
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "to the original\n");
    EXPECT_EQ(readFile(elsewhere), "to the file\n");
}

} // namespace
