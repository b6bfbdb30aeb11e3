// Speed of the readers and the generator next to hand-written reference loops over the same data, in one
// process run: integers read the checker's way (named file, lenient) and the validator's way (standard input,
// strict), tokens and lines, reals, and the generator program against a minimal writer making the same
// draws. Prints ns per item, the ratio each goal is about and PASS or FAIL against the goal.
//
// Usage: performance_bench [repetitions [sections]]: each figure is the fastest of the repetitions (default
// 3); sections names some of integers, text, reals and generator (default: all).
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "dazezir.h"

#ifndef DAZEZIR_GENERATOR_PATH
// runGenerator wraps this path in single quotes for the shell.
#define DAZEZIR_GENERATOR_PATH "generator"
#endif

namespace {

const long long kIntCount = 10000000;
const long long kRealCount = 10000000;
const int kPerLine = 10;
// The word and line files are each grown until they hold at least this many bytes, 10^8.
const size_t kTextSize = 100000000;
const int kGeneratorCount = 10000000;

int repetitions = 3;

// Keeps the compiler from seeing through a pointer (and so from removing a virtual call).
template <typename T> T* opaque(T* p) {
    // The empty asm with a "+r" operand tells the compiler p may have changed, so in
    // virtualCallPerChar it cannot learn the dynamic type and must call next() through the virtual
    // table.
    asm volatile("" : "+r"(p));
    return p;
}

// Processor time (user and system) of this process and of the children it waited for: on a shared machine
// it is much steadier than the time on the wall clock.
double processorSeconds() {
    double total = 0;
    // RUSAGE_CHILDREN counts only children already waited for; std::system waits for the
    // generator, so its time lands here in generatorSection.
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage;
        getrusage(who, &usage);
        // Seconds and microseconds are summed separately, then the microseconds divided by 10^6.
        total += double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                 double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    return total;
}

double seconds(const std::function<void()>& run) {
    double best = 1e100;
    for (int i = 0; i < repetitions; i++) {
        const double start = processorSeconds();
        run();
        best = std::min(best, processorSeconds() - start);
    }
    return best;
}

[[noreturn]] void die(const std::string& message) {
    std::fprintf(stderr, "performance_bench: %s\n", message.c_str());
    std::exit(1);
}

void check(bool ok, const char* what) {
    if (!ok)
        die(std::string("the readers disagree: ") + what);
}

std::FILE* openOrDie(const std::string& path, const char* mode) {
    std::FILE* f = std::fopen(path.c_str(), mode);
    if (f == NULL)
        die("cannot open " + path);
    return f;
}

void writeFile(const std::string& path, const std::string& content) {
    std::FILE* f = openOrDie(path, "wb");
    std::fwrite(content.data(), 1, content.size(), f);
    std::fclose(f);
}

// ---- Data ----

// A small xorshift generator: the data need not come from the framework's random source.
struct Xorshift {
    unsigned long long state;
    explicit Xorshift(unsigned long long seed) : state(seed) {}
    // The state must not be zero: every shift and xor of zero gives zero again; each seed passed
    // here is nonzero.
    unsigned long long operator()() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
};

// The generated files, in a directory removed at exit; each section makes the files it reads.
struct Data {
    std::filesystem::path dir;
    std::string ints, reals, tokens, lines;
    long long tokenCount = 0, lineCount = 0;
    size_t tokensSize = 0, linesSize = 0;
    long long intSum = 0;
    double realSum = 0;

    Data() {
        // The process id in the name keeps two runs at the same time from sharing files.
        dir = std::filesystem::temp_directory_path() / ("dazezir_perf_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    ~Data() { std::filesystem::remove_all(dir); }

    std::string path(const char* name) const { return (dir / name).string(); }

    // Signed 32-bit integers over the whole range, ten per line, single spaces, line feeds.
    void makeInts() {
        Xorshift next(88172645463325252ULL);
        std::string text;
        char digits[32];
        for (long long i = 0; i < kIntCount; i++) {
            // A draw modulo 2^32 lies in [0, 4294967295]; minus 2^31 maps 0 to INT_MIN and
            // 4294967295 to INT_MAX, covering every int.
            const int value = int((long long)(next() % 4294967296ULL) - 2147483648LL);
            // The sum of the values as written, against which each integer reader's sum is
            // checked.
            intSum += value;
            // to_chars writes no terminator, so the appended range ends at the pointer it returns.
            text.append(digits, std::to_chars(digits, digits + sizeof(digits), value).ptr);
            text += (i + 1) % kPerLine == 0 ? '\n' : ' ';
        }
        ints = path("ints.txt");
        writeFile(ints, text);
    }

    // Reals in strict form: an integer part below 10^5, one to six digits after the point, no negative zero;
    // their values are summed as the library's conversion reads them.
    void makeReals() {
        Xorshift next(2463534242ULL);
        std::string text;
        for (long long i = 0; i < kRealCount; i++) {
            const int whole = int(next() % 100000);
            const int after = 1 + int(next() % 6);
            // Adding 10^6 gives seven digits beginning with 1, and substr keeps the last after of
            // them with their leading zeros: a draw of 42 with after = 3 gives "1000042", then
            // "042".
            const std::string fraction = std::to_string(next() % 1000000 + 1000000).substr(7 - after);
            const bool negative =
                next() % 2 == 0 && (whole != 0 || fraction.find_first_not_of('0') != std::string::npos);
            const std::string token = (negative ? "-" : "") + std::to_string(whole) + "." + fraction;
            // Summed in file order from the exact token text, so a reader that converts each token
            // to the same double reaches the same sum, which realSection compares with ==.
            realSum += std::strtod(token.c_str(), NULL);
            text += token;
            text += (i + 1) % kPerLine == 0 ? '\n' : ' ';
        }
        reals = path("reals.txt");
        writeFile(reals, text);
    }

    // Words of 1 to 12 letters, ten per line; lines of 0 to 120 characters, words and spaces.
    void makeTexts() {
        Xorshift next(1181783497276652981ULL);
        std::string text;
        while (text.size() < kTextSize) {
            const int length = 1 + int(next() % 12);
            for (int i = 0; i < length; i++)
                text += char('a' + next() % 26);
            tokenCount++;
            // tokenCount counts the words written so far; every tenth is followed by a line end,
            // the rest by a space.
            text += tokenCount % kPerLine == 0 ? '\n' : ' ';
        }
        tokens = path("tokens.txt");
        tokensSize = text.size();
        writeFile(tokens, text);
        text.clear();
        while (text.size() < kTextSize) {
            // Lines of 0 to 120 characters; each character is a space when a draw is divisible by
            // 6, otherwise a second draw picks the letter, so lines may be empty or begin and end
            // with spaces.
            const int length = int(next() % 121);
            for (int i = 0; i < length; i++)
                text += next() % 6 == 0 ? ' ' : char('a' + next() % 26);
            text += '\n';
            lineCount++;
        }
        lines = path("lines.txt");
        linesSize = text.size();
        writeFile(lines, text);
    }
};

// ---- Reference integer readers ----

// Fetches the file in 1 MiB blocks with fread; the caller's parser takes characters from it.
class Blocks {
public:
    explicit Blocks(const std::string& path) : file(openOrDie(path, "rb")), block(1 << 20), pos(0), end(0) {}
    ~Blocks() { std::fclose(file); }

    int peek() {
        if (pos == end) {
            end = std::fread(block.data(), 1, block.size(), file);
            pos = 0;
            if (end == 0)
                return -1;
        }
        // The byte as unsigned char, so a value of 128 or more is not mistaken for the -1 end
        // marker.
        return (unsigned char)block[pos];
    }
    int advance() {
        pos++;
        return peek();
    }
    // Unlike advance, get moves past the character it returns and does not move at the end, so it
    // keeps returning -1 there.
    int get() {
        const int c = peek();
        pos += c >= 0;
        return c;
    }

    std::FILE* file;
    std::vector<char> block;
    size_t pos, end;
};

long long plainFread(const std::string& path) {
    std::FILE* f = openOrDie(path, "rb");
    std::vector<char> block(1 << 20);
    long long sum = 0;
    size_t n;
    while ((n = std::fread(block.data(), 1, block.size(), f)) > 0)
        sum += block[n - 1];
    std::fclose(f);
    return sum;
}

// The practical limit: blocks, digits accumulated directly, no checks.
long long blockParser(const std::string& path) {
    Blocks in(path);
    long long sum = 0;
    for (long long i = 0; i < kIntCount; i++) {
        int c = in.peek();
        while (c == ' ' || c == '\n' || c == '\r')
            c = in.advance();
        const bool negative = c == '-';
        if (negative)
            c = in.advance();
        // long long holds 2147483648 before the sign is applied, the magnitude of INT_MIN.
        long long value = 0;
        while (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            c = in.advance();
        }
        sum += negative ? -value : value;
    }
    return sum;
}

// Reads one strictly formed integer in [INT_MIN, INT_MAX] with the character source get, then the single
// separator after it; what a validator checks, written by hand.
template <typename Get> long long strictNumbers(Get get) {
    long long sum = 0;
    for (long long i = 0; i < kIntCount; i++) {
        // No blanks are skipped: each number must begin exactly where the previous separator
        // ended.
        int c = get();
        const bool negative = c == '-';
        if (negative)
            c = get();
        if (c < '0' || c > '9')
            die("strict reference: digit expected");
        const bool leadingZero = c == '0';
        long long value = 0;
        int length = 0;
        while (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            // More than ten digits is rejected at once; ten digits reach at most 9999999999, which
            // fits in long long before the range check below.
            if (++length > 10)
                die("strict reference: too long");
            c = get();
        }
        // A leading zero is allowed only as the whole number: "0" passes, "05" and "-0" stop the
        // program.
        if (leadingZero && (length > 1 || negative))
            die("strict reference: leading zero");
        if (negative)
            value = -value;
        if (value < INT_MIN || value > INT_MAX)
            die("strict reference: out of range");
        // The separator is a space, or a line feed after every tenth number; a carriage return is
        // rejected.
        if (c != ((i + 1) % kPerLine == 0 ? '\n' : ' '))
            die("strict reference: separator expected");
        sum += value;
    }
    // After the last line feed the source must report the end of the file.
    if (get() != EOF)
        die("strict reference: end expected");
    return sum;
}

long long blockParserStrict(const std::string& path) {
    Blocks in(path);
    return strictNumbers([&in]() { return in.get(); });
}

struct CharSource {
    virtual int next() = 0;
    virtual ~CharSource() {}
};

struct BlockCharSource : CharSource {
    explicit BlockCharSource(const std::string& path) : in(path) {}
    int next() override { return in.get(); }
    Blocks in;
};

long long virtualCallPerChar(const std::string& path) {
    BlockCharSource source(path);
    CharSource* s = opaque<CharSource>(&source);
    long long sum = 0;
    // The first character is read before the loop and the character that ends each number carries
    // over to the next, as blockParser does with peek.
    int c = s->next();
    for (long long i = 0; i < kIntCount; i++) {
        while (c == ' ' || c == '\n' || c == '\r')
            c = s->next();
        const bool negative = c == '-';
        if (negative)
            c = s->next();
        long long value = 0;
        while (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            c = s->next();
        }
        sum += negative ? -value : value;
    }
    return sum;
}

long long ifstreamLoop(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    long long sum = 0;
    int value = 0;
    // The loop stops at the first failed extraction, leaving a smaller sum that integerSection
    // reports.
    for (long long i = 0; i < kIntCount && in >> value; i++)
        sum += value;
    return sum;
}

long long scanfLoop(const std::string& path) {
    std::FILE* f = openOrDie(path, "rb");
    long long sum = 0;
    int value = 0;
    for (long long i = 0; i < kIntCount && std::fscanf(f, "%d", &value) == 1; i++)
        sum += value;
    std::fclose(f);
    return sum;
}

void stdinFrom(const std::string& path) {
    // Reopening standard input for each run starts every repetition at the first byte of the file.
    if (std::freopen(path.c_str(), "rb", stdin) == NULL)
        die("cannot reopen standard input on " + path);
}

long long getcUnlockedStrict(const std::string& path) {
    stdinFrom(path);
    // getc_unlocked takes no stream lock per character; this is the hand-written reference for the
    // strict reader on standard input.
    return strictNumbers([]() { return getc_unlocked(stdin); });
}

// ---- The framework's integer readers ----

long long checkerReadInt(const std::string& path) {
    // The named file opened as _output, as a checker reads a contestant's output.
    ouf.init(path, _output);
    long long sum = 0;
    for (long long i = 0; i < kIntCount; i++)
        sum += ouf.readInt();
    ouf.close();
    return sum;
}

long long validatorReadInt(const std::string& path) {
    stdinFrom(path);
    // Standard input was just reopened on the file, so inf reads it from its start.
    inf.init(stdin, _input);
    inf.strict = true;
    long long sum = 0;
    for (long long i = 0; i < kIntCount; i++) {
        // The full int range: makeInts draws over every int, so a narrower range would reject some
        // values.
        sum += inf.readInt(INT_MIN, INT_MAX, "a");
        if ((i + 1) % kPerLine == 0)
            inf.readEoln();
        else
            inf.readSpace();
    }
    inf.readEof();
    return sum;
}

// ---- Tokens and lines ----

// Block reads; each token is assigned to one reused string.
size_t blockTokens(const std::string& path) {
    std::FILE* f = openOrDie(path, "rb");
    std::vector<char> block(1 << 20);
    std::string token;
    size_t total = 0;
    size_t n;
    while ((n = std::fread(block.data(), 1, block.size(), f)) > 0) {
        const char* p = block.data();
        const char* end = p + n;
        while (p < end) {
            const char* start = p;
            // Only spaces and line feeds separate tokens, the only separators makeTexts and
            // makeInts write.
            while (p < end && *p != ' ' && *p != '\n')
                p++;
            // A token cut by the end of a block is completed by appending from the next block
            // before it is counted.
            token.append(start, size_t(p - start));
            if (p < end) {
                total += token.size();
                token.clear();
                p++;
            }
        }
    }
    std::fclose(f);
    // A last token with no separator after it is added here.
    return total + token.size();
}

size_t blockLines(const std::string& path) {
    std::FILE* f = openOrDie(path, "rb");
    std::vector<char> block(1 << 20);
    std::string line;
    size_t total = 0;
    size_t n;
    while ((n = std::fread(block.data(), 1, block.size(), f)) > 0) {
        const char* p = block.data();
        const char* end = p + n;
        while (p < end) {
            const char* newline = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
            const char* stop = newline == NULL ? end : newline;
            line.append(p, size_t(stop - p));
            p = stop;
            // A line is counted only once its line feed is found, so a line spanning two blocks is
            // counted once, at full length.
            if (newline != NULL) {
                total += line.size();
                line.clear();
                p++;
            }
        }
    }
    std::fclose(f);
    // A last line without a line feed is added here; the generated files end with one, so this
    // adds 0 for them.
    return total + line.size();
}

size_t readTokens(const std::string& path, long long count) {
    ouf.init(path, _output);
    size_t total = 0;
    for (long long i = 0; i < count; i++)
        total += ouf.readToken().size();
    ouf.close();
    return total;
}

// The line read into one reused string, as the block reference does.
size_t readLinesTo(const std::string& path, long long count) {
    ouf.init(path, _output);
    std::string line;
    size_t total = 0;
    for (long long i = 0; i < count; i++) {
        ouf.readLineTo(line);
        total += line.size();
    }
    ouf.close();
    return total;
}

size_t readLines(const std::string& path, long long count) {
    ouf.init(path, _output);
    size_t total = 0;
    for (long long i = 0; i < count; i++)
        total += ouf.readLine().size();
    ouf.close();
    return total;
}

// ---- Reals ----

double scanfReals(const std::string& path) {
    std::FILE* f = openOrDie(path, "rb");
    double sum = 0, value = 0;
    for (long long i = 0; i < kRealCount && std::fscanf(f, "%lf", &value) == 1; i++)
        sum += value;
    std::fclose(f);
    return sum;
}

double checkerReadReal(const std::string& path) {
    ouf.init(path, _output);
    double sum = 0;
    for (long long i = 0; i < kRealCount; i++)
        sum += ouf.readReal();
    ouf.close();
    return sum;
}

double validatorReadStrictReal(const std::string& path) {
    inf.init(path, _input);
    inf.strict = true;
    double sum = 0;
    for (long long i = 0; i < kRealCount; i++) {
        // makeReals keeps each value strictly between -100000 and 100000 and writes one to six
        // digits after the point, the figures passed here.
        sum += inf.readStrictReal(-100000, 100000, 1, 6, "r");
        if ((i + 1) % kPerLine == 0)
            inf.readEoln();
        else
            inf.readSpace();
    }
    inf.readEof();
    inf.close();
    return sum;
}

// ---- Generator ----

// The draws of the generator program for "hi lo", written with to_chars into a 64 KiB buffer and fwrite.
void referenceGenerator(int hi, int lo, std::FILE* out) {
    std::string hiText = std::to_string(hi), loText = std::to_string(lo), name = "generator";
    // The argument list the generator program receives for "hi lo", so that setSeed gives rnd the
    // same state the program starts from.
    char* argv[] = {&name[0], &hiText[0], &loText[0], NULL};
    rnd.setSeed(3, argv);
    const int n = rnd.next(lo, hi);
    const int k = int(rnd.next(1000000001LL));
    std::vector<char> buffer(1 << 16);
    char* p = buffer.data();
    // The writes below stop 32 bytes short of the end: a record is at most two 10-digit numbers, a
    // space and a line feed, 22 bytes, so a record started at or before limit always fits.
    char* const limit = buffer.data() + buffer.size() - 32;
    p = std::to_chars(p, limit, n).ptr;
    *p++ = ' ';
    p = std::to_chars(p, limit, k).ptr;
    *p++ = '\n';
    struct Record {
        int left, right;
    };
    std::vector<Record> records(size_t(n), Record{0, 0});
    const int x = int(rnd.next(1000000000LL)) + 1;
    for (int i = 0; i < lo && i < n; i++) {
        records[i].left = x;
        // The first lo records share x and have right values that never decrease, each at most k
        // above the previous one and capped at 10^9.
        records[i].right =
            i == 0 ? rnd.next(1, 1)
                   : rnd.next(records[i - 1].right, std::min(records[i - 1].right + k, 1000000000));
    }
    // The remaining records keep x and take an independent right value in [1, 10^9].
    for (int i = std::max(lo, 0); i < n; i++)
        records[i] = Record{x, int(rnd.next(1000000000LL)) + 1};
    // (long long)lo + 1 does not overflow even for lo = INT_MAX; record j is overwritten only when
    // j falls inside the n records.
    const long long j = rnd.next((long long)lo + 1);
    const int s = int(rnd.next(1000000000LL)) + 1;
    if (j < n)
        records[size_t(j)] = Record{x, s};
    if (n > 0)
        shuffle(records.begin(), records.end());
    for (const Record& r : records) {
        // The buffer is written out only when a record could no longer fit, so most records cost
        // no fwrite call.
        if (p > limit) {
            std::fwrite(buffer.data(), 1, size_t(p - buffer.data()), out);
            p = buffer.data();
        }
        p = std::to_chars(p, limit + 32, r.left).ptr;
        *p++ = ' ';
        p = std::to_chars(p, limit + 32, r.right).ptr;
        *p++ = '\n';
    }
    std::fwrite(buffer.data(), 1, size_t(p - buffer.data()), out);
    // Flushing makes every byte reach the file before its contents are compared or the timing
    // stops.
    std::fflush(out);
}

void runGenerator(int hi, int lo, const std::string& output) {
    const std::string command = std::string("'") + DAZEZIR_GENERATOR_PATH + "' " + std::to_string(hi) + " " +
                                std::to_string(lo) + " > '" + output + "'";
    // A nonzero result from std::system, including a nonzero exit of the generator, ends the run.
    if (std::system(command.c_str()) != 0)
        die("the generator failed: " + command);
}

std::string fileContent(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // istreambuf_iterator copies every byte, whitespace included, so the comparison is byte for
    // byte.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The generator and the reference must write the same bytes; checked on a small test.
void checkGeneratorAgrees(const Data& data) {
    const std::string generated = data.path("generated.txt"), reference = data.path("reference.txt");
    // With hi = 1000, lo = 300 exercises the chained records and lo = 0 the independent ones only.
    for (int lo : {300, 0}) {
        runGenerator(1000, lo, generated);
        std::FILE* f = openOrDie(reference, "wb");
        referenceGenerator(1000, lo, f);
        std::fclose(f);
        if (fileContent(generated) != fileContent(reference))
            die("the reference generator writes other bytes than the generator");
    }
}

// ---- Report ----

struct Row {
    std::string name;
    double ns;
    std::string unit;
};

void printRow(const Row& row) {
    std::printf("  %-58s %9.1f %s\n", row.name.c_str(), row.ns, row.unit.c_str());
}

int failures = 0;

// Prints a goal: the measured ratio, the bound and whether it holds.
void printGoal(const char* goal, double ratio, const char* relation, double bound) {
    // A relation starting with '<' means at most, any other at least.
    const bool holds = relation[0] == '<' ? ratio <= bound : ratio >= bound;
    if (!holds)
        failures++;
    std::printf("  %-58s %9.2f  (goal %s %.2f) %s\n", goal, ratio, relation, bound, holds ? "PASS" : "FAIL");
}

// Goals 1 and 2: integers.
void integerSection(Data& data) {
    if (data.ints.empty())
        data.makeInts();
    long long sums[16];
    // Seconds times 10^9 over 10^7 integers gives nanoseconds per integer: 0.05 s becomes 5
    // ns/int.
    const double perInt = 1e9 / double(kIntCount);
    const double tFread = seconds([&] { sums[0] = plainFread(data.ints); });
    const double tBlock = seconds([&] { sums[1] = blockParser(data.ints); });
    const double tBlockStrict = seconds([&] { sums[2] = blockParserStrict(data.ints); });
    const double tVirtual = seconds([&] { sums[3] = virtualCallPerChar(data.ints); });
    const double tStream = seconds([&] { sums[4] = ifstreamLoop(data.ints); });
    const double tScanf = seconds([&] { sums[5] = scanfLoop(data.ints); });
    const double tGetc = seconds([&] { sums[6] = getcUnlockedStrict(data.ints); });
    const double tChecker = seconds([&] { sums[7] = checkerReadInt(data.ints); });
    const double tValidator = seconds([&] { sums[8] = validatorReadInt(data.ints); });
    // From 1: sums[0] holds plainFread's byte sum, not a sum of the integers.
    for (int i = 1; i <= 8; i++)
        check(sums[i] == data.intSum, "integer sums");
    std::printf("%lld signed 32-bit integers, %d per line, %.0f MB\n", kIntCount, kPerLine,
                double(std::filesystem::file_size(data.ints)) / 1e6);
    printRow({"plain fread of the file", tFread * perInt, "ns/int"});
    printRow({"fread blocks + hand-written digit loop (the limit)", tBlock * perInt, "ns/int"});
    printRow({"same with the strict validator's checks", tBlockStrict * perInt, "ns/int"});
    printRow({"a virtual call per character", tVirtual * perInt, "ns/int"});
    printRow({"std::ifstream >> int", tStream * perInt, "ns/int"});
    printRow({"fscanf(\"%d\")", tScanf * perInt, "ns/int"});
    printRow({"stdin, getc_unlocked + the strict validator's checks", tGetc * perInt, "ns/int"});
    printRow({"ouf.readInt(), named file, lenient", tChecker * perInt, "ns/int"});
    printRow({"inf.readInt(min, max, name) + readSpace/readEoln, stdin", tValidator * perInt, "ns/int"});
    printGoal("1. readInt() / block parser", tChecker / tBlock, "<=", 1.5);
    printGoal("1. fscanf / readInt()", tScanf / tChecker, ">=", 4.0);
    printGoal("2. strict stdin readInt / getc_unlocked reference", tValidator / tGetc, "<=", 2.0);
}

// Goal 3: tokens and lines. Tokens are read from two files: short words, and the integers of goals 1 and 2.
void textSection(Data& data) {
    data.makeTexts();
    // The integer file is shared with integerSection and made only if that section did not run.
    if (data.ints.empty())
        data.makeInts();
    const double intsSize = double(std::filesystem::file_size(data.ints));
    const struct {
        const char* name;
        const std::string& path;
        long long count;
        double size;
    } tokenFiles[] = {
        {"words", data.tokens, data.tokenCount, double(data.tokensSize)},
        {"integers", data.ints, kIntCount, intsSize},
    };
    std::printf(
        "tokens: %lld words of 1 to 12 letters (%.0f MB), %lld integers (%.0f MB); %lld lines of 0 to 120 "
        "characters (%.0f MB); named files\n",
        data.tokenCount, double(data.tokensSize) / 1e6, kIntCount, intsSize / 1e6, data.lineCount,
        double(data.linesSize) / 1e6);
    for (const auto& file : tokenFiles) {
        size_t totals[2];
        const double tBlock = seconds([&] { totals[0] = blockTokens(file.path); });
        const double tRead = seconds([&] { totals[1] = readTokens(file.path, file.count); });
        check(totals[0] == totals[1], "token lengths");
        // MB/s is bytes / 10^6 / seconds; dividing by 400 turns the goal of at least 400 MB/s into
        // a ratio of at least 1.
        const double readMBs = file.size / 1e6 / tRead;
        printRow({std::string(file.name) + ": fread blocks, each token into a reused string",
                  file.size / 1e6 / tBlock, "MB/s"});
        printRow({std::string(file.name) + ": ouf.readToken()", readMBs, "MB/s"});
        printGoal(("3. readToken() MB/s / 400, " + std::string(file.name)).c_str(), readMBs / 400, ">=", 1.0);
        printGoal(("3. readToken() / block reference, " + std::string(file.name)).c_str(), tRead / tBlock,
                  "<=", 1.5);
    }
    size_t totals[3];
    const double tBlockLines = seconds([&] { totals[0] = blockLines(data.lines); });
    const double tLines = seconds([&] { totals[1] = readLines(data.lines, data.lineCount); });
    const double tLinesTo = seconds([&] { totals[2] = readLinesTo(data.lines, data.lineCount); });
    // The three line readers must agree on the total length of all lines.
    check(totals[0] == totals[1] && totals[0] == totals[2], "line lengths");
    const double lineMBs = double(data.linesSize) / 1e6 / tLines;
    printRow({"lines: fread blocks, each line into a reused string",
              double(data.linesSize) / 1e6 / tBlockLines, "MB/s"});
    printRow({"lines: ouf.readLine()", lineMBs, "MB/s"});
    printRow({"lines: ouf.readLineTo(a reused string)", double(data.linesSize) / 1e6 / tLinesTo, "MB/s"});
    printGoal("3. readLine() MB/s / 400", lineMBs / 400, ">=", 1.0);
    printGoal("3. readLine() / block reference", tLines / tBlockLines, "<=", 1.5);
    printGoal("3. readLineTo(reused) / block reference", tLinesTo / tBlockLines, "<=", 1.5);
}

// Goal 4: reals.
void realSection(Data& data) {
    data.makeReals();
    double realSums[4];
    const double perReal = 1e9 / double(kRealCount);
    const double tScanfReals = seconds([&] { realSums[0] = scanfReals(data.reals); });
    const double tReal = seconds([&] { realSums[1] = checkerReadReal(data.reals); });
    const double tStrictReal = seconds([&] { realSums[2] = validatorReadStrictReal(data.reals); });
    // Exact equality holds only when each reader converts every token to the same double as strtod
    // and sums in file order.
    check(realSums[0] == data.realSum && realSums[1] == data.realSum && realSums[2] == data.realSum,
          "real sums");
    std::printf("%lld reals, %d per line, %.0f MB\n", kRealCount, kPerLine,
                double(std::filesystem::file_size(data.reals)) / 1e6);
    printRow({"fscanf(\"%lf\")", tScanfReals * perReal, "ns/real"});
    printRow({"ouf.readReal(), named file, lenient", tReal * perReal, "ns/real"});
    printRow({"inf.readStrictReal(...) + readSpace/readEoln, named file", tStrictReal * perReal, "ns/real"});
    printGoal("4. fscanf / readReal()", tScanfReals / tReal, ">=", 2.0);
    printGoal("4. fscanf / readStrictReal()", tScanfReals / tStrictReal, ">=", 2.0);
}

// Goal 5: the generator.
void generatorSection(Data& data) {
    // The byte check runs before any timing, so a reference making other draws stops the program
    // instead of producing a misleading ratio.
    checkGeneratorAgrees(data);
    std::printf("generator, %d records, output to /dev/null\n", kGeneratorCount);
    const double perLine = 1e9 / double(kGeneratorCount);
    // lo = kGeneratorCount makes every record a chained one; lo = 0 makes none of them.
    for (int lo : {kGeneratorCount, 0}) {
        const double tReference = seconds([&] {
            std::FILE* f = openOrDie("/dev/null", "wb");
            referenceGenerator(kGeneratorCount, lo, f);
            std::fclose(f);
        });
        // The measured time includes the shell as well as the generator, both counted through
        // RUSAGE_CHILDREN.
        const double tGenerator = seconds([&] { runGenerator(kGeneratorCount, lo, "/dev/null"); });
        const std::string arguments = std::to_string(kGeneratorCount) + " " + std::to_string(lo);
        printRow({"same draws, to_chars + fwrite: " + arguments, tReference * perLine, "ns/line"});
        printRow({"generator " + arguments, tGenerator * perLine, "ns/line"});
        printGoal(("5. generator / reference, " + arguments).c_str(), tGenerator / tReference, "<=", 1.2);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1)
        repetitions = std::max(1, std::atoi(argv[1]));
    // Sections are picked by substring: "integers,reals" runs those two, and an empty argument
    // runs all four.
    const std::string only = argc > 2 ? argv[2] : "";
    const struct {
        const char* name;
        void (*run)(Data&);
    } sections[] = {
        {"integers", integerSection},
        {"text", textSection},
        {"reals", realSection},
        {"generator", generatorSection},
    };
    std::printf("processor time (user + system), fastest of %d runs each\n", repetitions);
    // One Data for all sections, so the integer file made by one section is reused by the next and
    // the directory is removed when main returns.
    Data data;
    for (const auto& section : sections) {
        if (!only.empty() && only.find(section.name) == std::string::npos)
            continue;
        std::printf("\n");
        // Flushing before each section shows what has been printed so far before a long
        // measurement starts.
        std::fflush(stdout);
        section.run(data);
    }
    std::printf("\n%s\n", failures == 0 ? "every goal measured holds" : "some goals do not hold");
    // The exit status stays 0 whether or not the goals hold; only the last line tells.
    return 0;
}
