// Speed of the standard checkers next to hand-written compare loops over the same files, and of the default
// output validator checker next to a plain iostream implementation of the same rules. Each checker runs as
// its own process on an output and an answer of 10^7 tokens (words, integers, reals, YES/NO) and is timed by
// the processor time the process used; the references run in this process on the same files, timed the same
// way. Prints seconds, the ratios and PASS or FAIL against the goals: each checker at most 1.5 x its
// hand-written loop, the default output validator at least 5 x faster than the plain implementation.
//
// Usage: checkers_bench [repetitions]: each figure is the fastest of the repetitions (default 3).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#ifndef DAZEZIR_CHECKERS_DIR
#define DAZEZIR_CHECKERS_DIR "checkers"
#endif

namespace {

const long long kTokenCount = 10000000;
const int kPerLine = 10;
int repetitions = 3;

// ---- data ----

unsigned long long state = 88172645463325252ULL;
unsigned long long nextRandom() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

// Writes kTokenCount tokens made by token(), kPerLine to a line.
void writeTokens(const std::string& path, const std::function<std::string()>& token) {
    std::string text;
    for (long long i = 0; i < kTokenCount; i++) {
        text += token();
        text += (i + 1) % kPerLine == 0 ? '\n' : ' ';
    }
    std::ofstream(path, std::ios::binary) << text;
}

std::string word() {
    std::string w(1 + nextRandom() % 12, 'a');
    for (char& c : w)
        c = char('a' + nextRandom() % 26);
    return w;
}

std::string integer() {
    const long long value = (long long)(nextRandom() % 2000000001ULL) - 1000000000;
    return std::to_string(value);
}

// A real with the given count of decimals; the same draws with 6 and with 7 decimals give the same values
// written differently, so that a checker has to read them as numbers.
std::string real(int decimals) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.*f", decimals,
                  double(nextRandom() % 2000000000ULL) / 1000000.0 - 1000.0);
    return text;
}

std::string yesNo() {
    return nextRandom() % 2 ? "YES" : "no";
}

// ---- timing ----

double selfSeconds() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double best(const std::function<double()>& once) {
    double result = 1e100;
    for (int i = 0; i < repetitions; i++)
        result = std::min(result, once());
    return result;
}

// Processor time of one run of a checker; the run must be accepted.
// Runs a standard checker on the native command line, or, packageWay, as the package format runs an output
// validator (the output on standard input, a feedback directory third, accepted with exit code 42).
double runChecker(const std::string& name, const std::string& output, const std::string& answer,
                  const std::vector<std::string>& extra, bool packageWay = false) {
    // The input file: an empty regular file beside the data (named streams must be regular files).
    const std::string input = std::filesystem::path(output).parent_path().string() + "/empty_input.txt";
    std::FILE* empty = std::fopen(input.c_str(), "w");
    if (empty != nullptr)
        std::fclose(empty);
    std::vector<std::string> args = {std::string(DAZEZIR_CHECKERS_DIR) + "/" + name, input};
    if (packageWay)
        args.insert(args.end(), {answer, std::filesystem::path(output).parent_path().string() + "/"});
    else
        args.insert(args.end(), {output, answer});
    args.insert(args.end(), extra.begin(), extra.end());
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(&a[0]);
        argv.push_back(nullptr);
        if (freopen("/dev/null", "w", stderr) == nullptr ||
            (packageWay && freopen(output.c_str(), "r", stdin) == nullptr))
            _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage;
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != (packageWay ? 42 : 0)) {
        std::fprintf(stderr, "%s did not accept its own answer (status %d)\n", name.c_str(), status);
        std::exit(1);
    }
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// ---- hand-written compare loops: whole files read with fread, tokens found by hand ----

std::string readWhole(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::fseek(file, 0, SEEK_END);
    std::string text(size_t(std::ftell(file)), '\0');
    std::fseek(file, 0, SEEK_SET);
    if (std::fread(&text[0], 1, text.size(), file) != text.size())
        std::abort();
    std::fclose(file);
    return text;
}

bool isBlank(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

struct Cursor {
    const char* p;
    const char* end;
    // The next token as [begin, p); false at the end.
    bool next(const char*& begin) {
        while (p < end && isBlank(*p))
            p++;
        begin = p;
        while (p < end && !isBlank(*p))
            p++;
        return begin < p;
    }
};

template <typename Same> double reference(const std::string& output, const std::string& answer, Same same) {
    const double start = selfSeconds();
    volatile long long n = 0;
    const std::string out = readWhole(output), ans = readWhole(answer);
    Cursor o = {out.data(), out.data() + out.size()}, a = {ans.data(), ans.data() + ans.size()};
    const char *ob, *ab;
    while (a.next(ab)) {
        if (!o.next(ob) || !same(ab, size_t(a.p - ab), ob, size_t(o.p - ob)))
            std::abort();
        n = n + 1;
    }
    if (o.next(ob))
        std::abort();
    return selfSeconds() - start;
}

char fold(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool sameExact(const char* a, size_t as, const char* b, size_t bs) {
    return as == bs && std::memcmp(a, b, as) == 0;
}

bool sameNoCase(const char* a, size_t as, const char* b, size_t bs) {
    if (as != bs)
        return false;
    for (size_t i = 0; i < as; i++)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

long long parseInteger(const char* p, size_t size) {
    const bool negative = *p == '-';
    long long value = 0;
    for (size_t i = negative; i < size; i++)
        value = value * 10 + (p[i] - '0');
    return negative ? -value : value;
}

bool sameInteger(const char* a, size_t as, const char* b, size_t bs) {
    return parseInteger(a, as) == parseInteger(b, bs);
}

double parseReal(const char* p, size_t size) {
    char text[64];
    std::memcpy(text, p, size);
    text[size] = 0;
    return std::strtod(text, nullptr);
}

bool sameReal(const char* a, size_t as, const char* b, size_t bs) {
    const double x = parseReal(a, as), y = parseReal(b, bs);
    return std::fabs(x - y) <= 1e-6 * std::max(1.0, std::fabs(x));
}

bool sameYesNo(const char* a, size_t as, const char* b, size_t bs) {
    return sameNoCase(a, as, b, bs) && (sameNoCase(a, as, "YES", 3) || sameNoCase(a, as, "NO", 2));
}

// Lines: memchr for each line end, lines compared with memcmp.
double referenceLines(const std::string& output, const std::string& answer) {
    const double start = selfSeconds();
    const std::string out = readWhole(output), ans = readWhole(answer);
    const char *o = out.data(), *oe = o + out.size(), *a = ans.data(), *ae = a + ans.size();
    while (a < ae) {
        const char* al = static_cast<const char*>(std::memchr(a, '\n', size_t(ae - a)));
        const char* ol = static_cast<const char*>(std::memchr(o, '\n', size_t(oe - o)));
        al = al ? al : ae;
        ol = ol ? ol : oe;
        if (al - a != ol - o || std::memcmp(a, o, size_t(al - a)) != 0)
            std::abort();
        a = al + 1;
        o = ol + 1;
    }
    return selfSeconds() - start;
}

// ---- the plain implementation of the default output validator's rules: iostreams and std::string ----

bool plainIsNumber(const std::string& s) {
    size_t i = 0, digits = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        i++;
    for (; i < s.size() && isdigit((unsigned char)s[i]); i++)
        digits++;
    if (i < s.size() && s[i] == '.')
        for (i++; i < s.size() && isdigit((unsigned char)s[i]); i++)
            digits++;
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        i++;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            i++;
        const size_t from = i;
        for (; i < s.size() && isdigit((unsigned char)s[i]); i++) {
        }
        if (i == from)
            return false;
    }
    return i == s.size();
}

std::string lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower((unsigned char)c));
    return s;
}

// Case-insensitive tokens, with float_tolerance e when tolerance >= 0.
double plainDefaultValidator(const std::string& output, const std::string& answer, double tolerance) {
    const double start = selfSeconds();
    std::ifstream out(output), ans(answer);
    std::string s, a;
    long long n = 0;
    while (ans >> a) {
        if (!(out >> s))
            std::abort();
        if (tolerance >= 0 && plainIsNumber(a)) {
            if (!plainIsNumber(s))
                std::abort();
            const double x = std::stod(a), y = std::stod(s);
            if (!(std::fabs(x - y) <= tolerance || std::fabs(x - y) <= tolerance * std::fabs(x)))
                std::abort();
        } else if (lower(a) != lower(s))
            std::abort();
        n++;
    }
    if (out >> s)
        std::abort();
    return n >= 0 ? selfSeconds() - start : 0;
}

void report(const char* what, double measured, double reference, double ratio, bool atMost, double goal) {
    const bool pass = atMost ? ratio <= goal : ratio >= goal;
    std::printf("%-46s %7.3f s  reference %7.3f s  ratio %5.2f (goal %s %.1f) %s\n", what, measured,
                reference, ratio, atMost ? "at most" : "at least", goal, pass ? "PASS" : "FAIL");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1)
        repetitions = std::atoi(argv[1]);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "dazezir_checkers_bench";
    std::filesystem::create_directories(dir);
    const std::string words = (dir / "words.txt").string(), integers = (dir / "integers.txt").string(),
                      reals = (dir / "reals.txt").string(), yesno = (dir / "yesno.txt").string();
    writeTokens(words, word);
    writeTokens(integers, integer);
    const std::string realsOutput = (dir / "reals_output.txt").string();
    const unsigned long long seed = state;
    writeTokens(reals, [] { return real(6); });
    state = seed;
    writeTokens(realsOutput, [] { return real(7); });
    writeTokens(yesno, yesNo);
    std::printf("10^7 tokens per file, fastest of %d runs, processor time\n", repetitions);

    struct Row {
        const char* checker;
        std::string file;
        std::function<double()> reference;
    };
    const Row rows[] = {
        {"tokens", words, [&] { return reference(words, words, sameExact); }},
        {"tokens_nocase", words, [&] { return reference(words, words, sameNoCase); }},
        {"integers", integers, [&] { return reference(integers, integers, sameInteger); }},
        {"lines", integers, [&] { return referenceLines(integers, integers); }},
        {"yesno", yesno, [&] { return reference(yesno, yesno, sameYesNo); }},
        {"reals", realsOutput, [&] { return reference(realsOutput, reals, sameReal); }},
        {"reals_1e6", realsOutput, [&] { return reference(realsOutput, reals, sameReal); }},
    };
    for (const Row& row : rows) {
        const std::string answer = row.file == realsOutput ? reals : row.file;
        const double checker = best([&] { return runChecker(row.checker, row.file, answer, {}); });
        const double ref = best(row.reference);
        const std::string what = std::string(row.checker) + " / hand-written loop";
        report(what.c_str(), checker, ref, checker / ref, true, 1.5);
    }
    const struct {
        const char* what;
        std::string file;
        std::vector<std::string> flags;
        double tolerance;
    } validators[] = {
        {"default_output_validator, words", words, {}, -1},
        {"default_output_validator, reals, float_tolerance", realsOutput, {"float_tolerance", "1e-6"}, 1e-6},
        {"default_output_validator, integers", integers, {}, -1},
    };
    for (const auto& v : validators) {
        const std::string answer = v.file == realsOutput ? reals : v.file;
        const double checker =
            best([&] { return runChecker("default_output_validator", v.file, answer, v.flags, true); });
        const double plain = best([&] { return plainDefaultValidator(v.file, answer, v.tolerance); });
        report(v.what, checker, plain, plain / checker, false, 5);
    }
    std::filesystem::remove_all(dir);
}
