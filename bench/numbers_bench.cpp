// Benchmark of the integer readers: ten million integers from a named file read with inf.readInt() on a
// lenient stream and with range checks on a strict stream, next to a scanf loop and a hand-written block
// parser on the same file. Prints seconds and ratios; usage: numbers_bench [count].
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "dazezir.h"

namespace {

// Both the writer and the strict reader place a line end after every tenth number.
const int kPerLine = 10;
// Numbers are drawn from [-kBound, kBound], and the strict reader is given the same bounds, so
// every value passes its range check.
const int kBound = 1000000000;

// The line end a strict stream takes, as the stream core defines it.
std::string strictLineEnd() {
    // The base stream only carries the strict setting into the probe built from it.
    InStream base;
    base.strict = true;
    // The probe reads the two characters "\r\n"; if it reports a line end there, a strict stream
    // takes "\r\n" as one line end and the file is written with it, otherwise with "\n".
    InStream probe(base, "\r\n");
    return probe.eoln() ? "\r\n" : "\n";
}

// Ten integers per line, single spaces between them, each line ended by the strict line end, so that the
// strict reader can take the same file.
void writeNumbers(const std::string& path, long long count) {
    const std::string lineEnd = strictLineEnd();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == NULL) {
        std::perror(path.c_str());
        std::exit(1);
    }
    for (long long i = 0; i < count; i++) {
        std::fprintf(file, "%d", rnd.next(-kBound, kBound));
        // A line end follows every tenth number and the last one, a space every other; with count
        // 25, lines end after numbers 10, 20 and 25.
        std::fputs((i + 1) % kPerLine == 0 || i + 1 == count ? lineEnd.c_str() : " ", file);
    }
    std::fclose(file);
}

long long scanfLoop(const std::string& path, long long count) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    long long sum = 0;
    int value = 0;
    // The loop stops early if fscanf fails, which leaves a smaller sum that main's comparison
    // reports.
    for (long long i = 0; i < count && std::fscanf(file, "%d", &value) == 1; i++)
        sum += value;
    std::fclose(file);
    return sum;
}

// The fastest reasonable hand-written reader: 64 KiB blocks, digits accumulated directly, no checks.
class BlockParser {
public:
    // pos and end both start at 0, so the first peek reads the first block.
    explicit BlockParser(const std::string& path) : file(std::fopen(path.c_str(), "rb")), pos(0), end(0) {}
    ~BlockParser() { std::fclose(file); }

    int next() {
        int c = peek();
        // Only spaces, carriage returns and line feeds are skipped, all that writeNumbers puts
        // between numbers.
        while (c == ' ' || c == '\r' || c == '\n')
            c = advance();
        const bool negative = c == '-';
        if (negative)
            c = advance();
        int value = 0;
        while (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            c = advance();
        }
        return negative ? -value : value;
    }

private:
    std::FILE* file;
    char block[1 << 16];
    size_t pos;
    size_t end;

    // Refills the block once every byte is taken; -1 marks the end of the file, and since it is
    // neither a blank nor a digit next() stops on it.
    int peek() {
        if (pos == end) {
            end = std::fread(block, 1, sizeof(block), file);
            pos = 0;
            if (end == 0)
                return -1;
        }
        return (unsigned char)block[pos];
    }
    int advance() {
        pos++;
        return peek();
    }
};

long long blockParser(const std::string& path, long long count) {
    BlockParser parser(path);
    long long sum = 0;
    for (long long i = 0; i < count; i++)
        sum += parser.next();
    return sum;
}

long long lenientReadInt(const std::string& path, long long count) {
    // The same file is opened again by name for each reader, so every measurement starts from its
    // first byte.
    inf.init(path, _input);
    // Lenient: the loop only calls readInt and never reads spaces or line ends itself.
    inf.strict = false;
    long long sum = 0;
    for (long long i = 0; i < count; i++)
        sum += inf.readInt();
    inf.close();
    return sum;
}

long long strictReadIntWithRange(const std::string& path, long long count) {
    inf.init(path, _input);
    inf.strict = true;
    long long sum = 0;
    for (long long i = 0; i < count; i++) {
        // Reads the separators in exactly the layout writeNumbers wrote, so any difference in the
        // file makes the strict stream stop with an error.
        sum += inf.readInt(-kBound, kBound, "a");
        if ((i + 1) % kPerLine == 0 || i + 1 == count)
            inf.readEoln();
        else
            inf.readSpace();
    }
    // The strict reader also demands that nothing follows the last line end.
    inf.readEof();
    inf.close();
    return sum;
}

struct Timed {
    double seconds;
    long long sum;
};

Timed measure(const std::function<long long(const std::string&, long long)>& read, const std::string& path,
              long long count) {
    // steady_clock gives wall time, so these figures include time the process spends waiting.
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    const long long sum = read(path, count);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return Timed{elapsed.count(), sum};
}

} // namespace

int main(int argc, char* argv[]) {
    const long long count = argc > 1 ? std::atoll(argv[1]) : 10000000LL;
    if (count <= 0) {
        std::fprintf(stderr, "usage: numbers_bench [count > 0]\n");
        return 1;
    }
    const std::string path =
        (std::filesystem::temp_directory_path() / ("dazezir-numbers-bench-" + std::to_string(count) + ".txt"))
            .string();
    writeNumbers(path, count);

    const Timed scanfTime = measure(scanfLoop, path, count);
    const Timed blockTime = measure(blockParser, path, count);
    const Timed lenientTime = measure(lenientReadInt, path, count);
    const Timed strictTime = measure(strictReadIntWithRange, path, count);
    // The file is removed before the sums are compared, so it is gone even when main returns 1
    // below.
    std::remove(path.c_str());

    // All four readers take the same count of numbers from the same file; equal sums show each one
    // read the same values.
    if (blockTime.sum != scanfTime.sum || lenientTime.sum != scanfTime.sum ||
        strictTime.sum != scanfTime.sum) {
        std::fprintf(stderr, "the readers disagree on the sum of the numbers\n");
        return 1;
    }
    std::printf("%lld integers, %d per line\n", count, kPerLine);
    std::printf("%-40s %8s %10s %10s\n", "reader", "seconds", "vs scanf", "vs block");
    const struct {
        const char* name;
        // A reference to the Timed locals above, which live until main returns.
        const Timed& timed;
    } rows[] = {
        {"fscanf(\"%d\") loop", scanfTime},
        {"hand-written block parser", blockTime},
        {"inf.readInt(), lenient", lenientTime},
        {"inf.readInt(min, max, name), strict", strictTime},
    };
    for (const auto& row : rows)
        std::printf("%-40s %8.3f %10.2f %10.2f\n", row.name, row.timed.seconds,
                    row.timed.seconds / scanfTime.seconds, row.timed.seconds / blockTime.seconds);
    return 0;
}
