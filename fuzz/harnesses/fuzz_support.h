// Helpers shared by the fuzzing harnesses: reading the whole input, splitting it, scratch files, and the
// check that turns a broken property into a crash the fuzzer records.
#ifndef DAZEZIR_FUZZ_HARNESSES_FUZZ_SUPPORT_H
#define DAZEZIR_FUZZ_HARNESSES_FUZZ_SUPPORT_H

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Reads everything left on the handle.
inline std::string fuzzReadAll(std::FILE* file) {
    std::string content;
    char block[65536];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, file)) > 0)
        content.append(block, n);
    return content;
}

// The parts of text between separator bytes; n separators give n + 1 parts, empty ones included.
inline std::vector<std::string> fuzzSplit(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == separator)
            parts.push_back(std::string());
        else
            parts.back() += text[i];
    }
    return parts;
}

// The byte at position index of the header, 0 past the end of the input (so short inputs still run).
inline unsigned char fuzzHeaderByte(const std::string& input, size_t index) {
    return index < input.size() ? (unsigned char)input[index] : 0;
}

// Writes content to path, replacing the file; aborts when that fails, since the run would test nothing.
inline void fuzzWriteFile(const std::string& path, const std::string& content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == NULL || std::fwrite(content.data(), 1, content.size(), file) != content.size() ||
        std::fclose(file) != 0) {
        std::fprintf(stderr, "fuzz harness: cannot write %s\n", path.c_str());
        std::abort();
    }
}

// The directory for the files a harness hands to the framework: the first argument (fuzz/run.sh passes a
// directory of the build tree), else the current directory. One fuzzer runs one input at a time, so fixed
// names are reused from run to run and nothing accumulates.
inline std::string fuzzScratchDir(int argc, char* argv[]) {
    return argc > 1 ? std::string(argv[1]) : std::string(".");
}

// A property of the framework that must hold: when it does not, the harness aborts, which the fuzzer
// records as a crash with the input that broke it.
#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n", __FILE__, __LINE__, #condition);        \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

// The main function of a harness whose runs leave no state behind in the process: under afl-fuzz it runs
// many inputs in one process, taken from shared memory (a run that ends with a verdict ends the process and
// the fuzzer starts a new one); built without AFL++, or run by hand, it runs the one input on standard
// input.
#ifdef __AFL_FUZZ_TESTCASE_LEN
#include <unistd.h> // read(), used by the fuzzer's macros outside of afl-fuzz
#define FUZZ_IN_MEMORY_MAIN(runOne)                                                                          \
    __AFL_FUZZ_INIT();                                                                                       \
    int main() {                                                                                             \
        __AFL_INIT();                                                                                        \
        const unsigned char* buffer = __AFL_FUZZ_TESTCASE_BUF;                                               \
        while (__AFL_LOOP(10000))                                                                            \
            runOne(std::string((const char*)buffer, __AFL_FUZZ_TESTCASE_LEN));                               \
        return 0;                                                                                            \
    }
#else
#define FUZZ_IN_MEMORY_MAIN(runOne)                                                                          \
    int main() {                                                                                             \
        runOne(fuzzReadAll(stdin));                                                                          \
        return 0;                                                                                            \
    }
#endif

#endif
