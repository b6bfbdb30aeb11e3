// Hostile input given to real programs: huge tokens and lines, binary garbage, millions of blank lines, files
// over the size limit, list sizes that must not be trusted and control bytes for a strict validator. Each
// run must end with its exact verdict, never by a signal, within a bounded peak memory.
#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/temp_files.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const long kMiB = 1024; // in KiB
// What a program may use for an input it need not hold: far less than the inputs of 10 to 128 MiB.
const long kSmallPeakKiB = 32 * kMiB;
const long kFileSizeLimit = 134217728;

std::string example(const std::string& name) {
    return std::string(DAZEZIR_EXAMPLES_BIN_DIR) + "/example_" + name;
}

// Writes size bytes to path a block at a time, block(data, count) filling each; the test never holds a whole
// input, so what a child inherits from it stays small.
template <typename Fill> void writeBlocks(const std::string& path, size_t size, Fill block) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::vector<char> data(1 << 20);
    for (size_t offset = 0; offset < size; offset += data.size()) {
        const size_t count = std::min(data.size(), size - offset);
        block(data.data(), count);
        out.write(data.data(), std::streamsize(count));
    }
    ASSERT_TRUE(out.good()) << path;
}

void writeRepeated(const std::string& path, size_t size, char c) {
    writeBlocks(path, size, [c](char* data, size_t count) { std::fill(data, data + count, c); });
}

// A file of the given size whose content is never written: all of it a hole.
void writeSparse(const std::string& path, long long size) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path;
    EXPECT_EQ(ftruncate(fd, off_t(size)), 0) << path;
    close(fd);
}

bool isStreamBlank(unsigned char c) {
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

// Random bytes, every value from 0x00 to 0xFF, from a fixed xorshift sequence; counts the tokens (runs of
// characters other than blanks) and their characters on the way, and keeps the first token.
struct Garbage {
    long long tokens = 0;
    long long characters = 0;
    std::string firstToken;

    void write(const std::string& path, size_t size) {
        std::uint64_t state = 0x9E3779B97F4A7C15ULL;
        bool inToken = false;
        writeBlocks(path, size, [&](char* data, size_t count) {
            for (size_t i = 0; i < count; i += 8) {
                state ^= state << 13;
                state ^= state >> 7;
                state ^= state << 17;
                std::memcpy(data + i, &state, std::min<size_t>(8, count - i));
            }
            for (size_t i = 0; i < count; i++) {
                const bool blank = isStreamBlank((unsigned char)data[i]);
                tokens += !blank && !inToken;
                characters += !blank;
                if (!blank && tokens == 1)
                    firstToken += data[i];
                inToken = !blank;
            }
        });
    }
};

// Checks how a run ended: no signal, the exit code, standard error byte for byte, and a peak memory of at
// most peakLimitKiB where that can be held to a bound. Prints the peak for the record.
void expectEnded(const ChildResult& r, int exitCode, const std::string& err, long peakLimitKiB) {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::cout << "[ peak     ] " << name << ": " << r.peakKiB << " KiB\n";
    EXPECT_EQ(r.signal, 0) << r;
    EXPECT_EQ(r.exitCode, exitCode) << r;
    EXPECT_EQ(r.err, err);
    if (kPeakMemoryIsBounded) {
        EXPECT_LE(r.peakKiB, peakLimitKiB) << r;
    }
}

// The purpose-built checker, both builds: its input file names what it reads from the output.
class Hostile : public ::testing::TestWithParam<std::string> {
protected:
    ChildResult check(const std::string& action, const std::string& outputPath) {
        return runProgram(std::string(DAZEZIR_E2E_BIN_DIR) + "/" + GetParam(),
                          {dir.write("in.txt", action + "\n"), outputPath, dir.write("ans.txt", "")});
    }

    TempDir dir;
};

TEST_P(Hostile, TokenOf40MiBEndsAtTheTokenLengthLimit) {
    writeRepeated(dir.file("out.txt"), 40 << 20, '7');
    const ChildResult r = check("token", dir.file("out.txt"));
    // The token is held up to the limit of 32 MiB, in a string that grows by doubling.
    expectEnded(r, 2,
                "wrong output format Length of token exceeds 33554432, token is '" + std::string(30, '7') +
                    "..." + std::string(31, '7') + "...'\n",
                80 * kMiB);
}

TEST_P(Hostile, BinaryGarbageOf128MiBIsReadTokenByToken) {
    Garbage garbage;
    garbage.write(dir.file("out.txt"), kFileSizeLimit);
    const ChildResult r = check("tokens", dir.file("out.txt"));
    expectEnded(r, 0,
                "ok " + std::to_string(garbage.tokens) + " tokens, " + std::to_string(garbage.characters) +
                    " characters\n",
                kSmallPeakKiB);
}

TEST_P(Hostile, LineOver32MiBEndsAtTheLineLengthLimit) {
    writeRepeated(dir.file("out.txt"), 40 << 20, 'x');
    const ChildResult r = check("line", dir.file("out.txt"));
    // The line is held up to the limit of 32 MiB, in a string that grows by doubling.
    expectEnded(r, 2,
                "wrong output format Length of line exceeds 33554432, line is '" + std::string(30, 'x') +
                    "..." + std::string(31, 'x') + "...'\n",
                80 * kMiB);
}

TEST_P(Hostile, TenMillionBlankLinesAreReadAsLinesAndSkippedBeforeAToken) {
    writeRepeated(dir.file("out.txt"), 10000000, '\n');
    expectEnded(check("lines", dir.file("out.txt")), 0, "ok 10000000 lines, 0 characters\n", kSmallPeakKiB);
    expectEnded(check("token", dir.file("out.txt")), 2,
                "wrong output format Unexpected end of file - token expected\n", kSmallPeakKiB);
}

TEST_P(Hostile, ListSizeAboveTheLimitFailsBeforeAnyAllocation) {
    dir.write("out.txt", "1 2 3\n");
    expectEnded(check("ints 100000001", dir.file("out.txt")), 3,
                "FAIL readInts: size should be at most 100000000.\n", kSmallPeakKiB);
}

// A list size announced by the contestant must not allocate room for elements that are never there.
TEST_P(Hostile, ListSizeFromTheOutputDoesNotReserveMemoryForMissingElements) {
    dir.write("out.txt", "100000000 1 2 3\n");
    expectEnded(check("counted-ints", dir.file("out.txt")), 2,
                "wrong output format Unexpected end of file - int32 expected\n", kSmallPeakKiB);
    expectEnded(check("counted-tokens", dir.file("out.txt")), 2,
                "wrong output format Unexpected end of file - token expected\n", kSmallPeakKiB);
}

// The real grammar is the framework's own: a dangling exponent is a malformed number on every platform,
// whatever the C library's scan would take from it.
TEST_P(Hostile, DanglingExponentIsAMalformedReal) {
    for (const std::string token : {"1e", "1e-", "1e+", "1.e", "-1e", "2.5E"}) {
        expectEnded(check("real", dir.write("out.txt", token + "\n")), 2,
                    "wrong output format Expected double, but \"" + token + "\" found\n", kSmallPeakKiB);
    }
    expectEnded(check("real", dir.write("out.txt", "1.e1\n")), 0, "ok the real 10\n", kSmallPeakKiB);
}

INSTANTIATE_TEST_SUITE_P(Builds, Hostile,
                         ::testing::Values("e2e_hostile_checker", "e2e_hostile_checker_single"));

// Runs out of memory and the line limit on a standard handle, in both builds of the memory program. A
// run under an address-space limit (ulimit -v, in KiB) cannot be made under AddressSanitizer, which
// reserves terabytes of address space for itself.
class HostileMemory : public ::testing::TestWithParam<std::string> {
protected:
    std::string program() const { return std::string(DAZEZIR_E2E_BIN_DIR) + "/" + GetParam(); }

    // The interactor reading the contestant's output from the file at outputPath, under the limit when it
    // is positive.
    ChildResult interact(const std::string& action, const std::string& outputPath, long limitKiB) {
        return runProgramOnFile("/bin/sh",
                                {"-c", limitPrefix(limitKiB) + "exec \"$0\" \"$@\"", program(), action,
                                 dir.write("in.txt", "1\n"), dir.file("tout.txt")},
                                outputPath);
    }

    static std::string limitPrefix(long limitKiB) {
        return limitKiB > 0 ? "ulimit -v " + std::to_string(limitKiB) + " && " : "";
    }

    TempDir dir;
};

TEST_P(HostileMemory, ContestantLineOnStandardInputEndsAtTheLineLengthLimit) {
    writeRepeated(dir.file("out.txt"), 40 << 20, 'x');
    expectEnded(interact("line", dir.file("out.txt"), 0), 2,
                "wrong output format Length of line exceeds 33554432, line is '" + std::string(30, 'x') +
                    "..." + std::string(31, 'x') + "...'\n",
                80 * kMiB);
}

// Memory running out while reading the contestant's data blames the contestant's output; while drawing
// from the jury's pattern, it is a failure. Either way through the quit sequence, never an abort.
TEST_P(HostileMemory, RunningOutOfMemoryEndsWithTheVerdictOfTheRightSide) {
    if (!kPeakMemoryIsBounded)
        GTEST_SKIP() << "no address-space limit under AddressSanitizer";
    writeRepeated(dir.file("line.txt"), 30 << 20, 'x');
    expectEnded(interact("line", dir.file("line.txt"), 60000), 2,
                "wrong output format Not enough memory to read a line\n", 60000);
    std::string list = "5000000\n";
    for (int i = 0; i < 5000000; i++)
        list += "1 ";
    dir.write("list.txt", list);
    list = std::string();
    expectEnded(interact("ints", dir.file("list.txt"), 60000), 2,
                "wrong output format Not enough memory to read a list\n", 60000);
    // Both read whole with more room.
    expectEnded(interact("line", dir.file("line.txt"), 0), 0, "ok a line of 31457280 characters\n",
                100 * kMiB);
    expectEnded(interact("ints", dir.file("list.txt"), 0), 0, "ok 5000000 integers\n", 100 * kMiB);
    expectEnded(
        runProgram("/bin/sh", {"-c", limitPrefix(200000) + "exec \"$0\" \"$@\"", program(), "pattern",
                               "[a-z]{2147483646}"}),
        3, "FAIL pattern::next(random_t& rnd): not enough memory for the pattern \"[a-z]{2147483646}\"\n",
        200000);
}

INSTANTIATE_TEST_SUITE_P(Builds, HostileMemory,
                         ::testing::Values("e2e_memory_program", "e2e_memory_program_single"));

// The example programs, as judges build them, on hostile contestant output and tests.
class HostileExamples : public ::testing::Test {
protected:
    ChildResult check(const std::string& outputPath, const std::string& inputPath = "") {
        return runProgram(example("checker"), {inputPath.empty() ? dir.write("in.txt", "7 5\n") : inputPath,
                                               outputPath, dir.write("ans.txt", "874593375 1\n")});
    }

    TempDir dir;
};

TEST_F(HostileExamples, CheckerRefusesNamedFilesOneByteOverTheSizeLimit) {
    writeSparse(dir.file("big.txt"), kFileSizeLimit + 1);
    expectEnded(check(dir.file("big.txt")), 2,
                "wrong output format File size exceeds 134217728 bytes, size is 134217729\n", kSmallPeakKiB);
    expectEnded(check(dir.write("out.txt", "874593375 1\n"), dir.file("big.txt")), 3,
                "FAIL File size exceeds 134217728 bytes, size is 134217729 (" + dir.file("big.txt") + ")\n",
                kSmallPeakKiB);
}

TEST_F(HostileExamples, CheckerRejectsBinaryGarbageAtItsFirstToken) {
    Garbage garbage;
    garbage.write(dir.file("out.txt"), kFileSizeLimit);
    // The message quotes the token shortened to its first 30 and last 31 characters; it is passed on as C
    // text, so it ends at the first byte 0x00 there.
    const std::string& token = garbage.firstToken;
    ASSERT_GT(token.size(), 64u);
    const std::string quoted = token.substr(0, 30) + "..." + token.substr(token.size() - 31);
    ASSERT_NE(quoted.find('\0'), std::string::npos);
    expectEnded(check(dir.file("out.txt")), 2,
                "wrong output format Expected integer, but \"" + quoted.substr(0, quoted.find('\0')) + "\n",
                kSmallPeakKiB);
}

TEST_F(HostileExamples, CheckerAndInteractorSkipTenMillionBlankLinesToTheEnd) {
    writeRepeated(dir.file("out.txt"), 10000000, '\n');
    const std::string eof = "wrong output format Unexpected end of file - int32 expected\n";
    expectEnded(check(dir.file("out.txt")), 2, eof, kSmallPeakKiB);
    // The interactor reads the contestant from standard input, one character at a time.
    const ChildResult r = runProgramOnFile(
        example("interactor"), {dir.write("in.txt", "100 37\n"), dir.file("tout.txt")}, dir.file("out.txt"));
    EXPECT_EQ(r.out, "100\n");
    expectEnded(r, 2, eof, kSmallPeakKiB);
}

// Control bytes in a test: 0x00 is an ordinary character that ends the message that quotes it; 0xFF is an
// ordinary character on standard input as on every source, so nothing after it is taken for the end.
TEST_F(HostileExamples, StrictValidatorNamesTheLineOfControlBytes) {
    const struct {
        std::string input;
        int exitCode;
        std::string err;
    } cases[] = {
        {std::string("1 5\n7 1\0002\n", 11), 3, "FAIL Expected integer, but \"1 (stdin, line 2)\n"},
        {std::string("1 5\n7 \0\n", 8), 3, "FAIL Expected integer, but \" (stdin, line 2)\n"},
        {std::string("1 5\n7 1\n\0", 9), 3, "FAIL Expected EOF (stdin, line 3)\n"},
        {"1 5\n7 \xFF\n", 3, "FAIL Expected integer, but \"\xFF\" found (stdin, line 2)\n"},
        {"1 5\n7 1\xFF\n", 3, "FAIL Expected integer, but \"1\xFF\" found (stdin, line 2)\n"},
        {"\xFF", 3, "FAIL Expected integer, but \"\xFF\" found (stdin, line 1)\n"},
        {"1 5\n7 1\n\xFF", 3, "FAIL Expected EOF (stdin, line 3)\n"},
        // Junk after a stray 0xFF is seen, not taken for the end of the input.
        {"1 5\n7 1\n\xFF this is not a test\n-1\n", 3, "FAIL Expected EOF (stdin, line 3)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.input));
        expectEnded(runProgram(example("validator"), {}, c.input), c.exitCode, c.err, kSmallPeakKiB);
    }
}

} // namespace
