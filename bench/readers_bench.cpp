// Reading speed of the stream's text readers: tokens and lines from a large generated named file (the
// buffered reader) and from standard input (the one-getc-at-a-time reader), in MB/s, next to reference loops
// over the same bytes that do no parsing at all.
#include <benchmark/benchmark.h>

#include "dazezir.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const size_t kFileSize = 16 << 20;

// Writes the generated texts once, into a directory that is removed at exit.
struct GeneratedFiles {
    std::filesystem::path dir;
    std::string tokens; // numbers, one space between them, a line feed after every tenth
    std::string lines;  // lines of 1 to 120 characters, words and spaces
    size_t tokensSize = 0;
    size_t linesSize = 0;

    GeneratedFiles() {
        dir = std::filesystem::temp_directory_path() / ("readers_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        unsigned state = 1;
        auto next = [&state](unsigned n) {
            state = state * 1103515245u + 12345u;
            return (state >> 8) % n;
        };
        std::string text;
        for (int k = 1; text.size() < kFileSize || (k - 1) % 10 != 0; k++) {
            text += std::to_string(next(1000000000u));
            text += k % 10 == 0 ? '\n' : ' ';
        }
        tokens = write("tokens.txt", text);
        tokensSize = text.size();
        text.clear();
        while (text.size() < kFileSize) {
            const unsigned length = 1 + next(120);
            for (unsigned i = 0; i < length; i++)
                text += next(6) == 0 ? ' ' : char('a' + next(26));
            text += '\n';
        }
        lines = write("lines.txt", text);
        linesSize = text.size();
    }

    ~GeneratedFiles() { std::filesystem::remove_all(dir); }

    std::string write(const std::string& name, const std::string& content) const {
        const std::string path = (dir / name).string();
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(content.data(), 1, content.size(), f);
        std::fclose(f);
        return path;
    }
};

const GeneratedFiles& files() {
    static const GeneratedFiles generated;
    return generated;
}

// A stream over the file, by name or through standard input.
void openStream(InStream& s, const std::string& path, bool throughStdin) {
    if (throughStdin) {
        if (std::freopen(path.c_str(), "rb", stdin) == NULL)
            std::abort();
        s.init(stdin, _input);
    } else {
        s.init(path, _input);
    }
}

// Lenient tokens, as a checker reads them.
void BM_LenientTokens(benchmark::State& state) {
    const bool throughStdin = state.range(0) != 0;
    size_t count = 0;
    for (auto _ : state) {
        InStream* s = new InStream();
        openStream(*s, files().tokens, throughStdin);
        std::string token;
        while (!s->seekEof()) {
            s->readWordTo(token);
            count++;
        }
        // A stream over standard input is left alone: deleting it would close the handle, which the next
        // round reopens on the file.
        if (!throughStdin)
            delete s;
    }
    benchmark::DoNotOptimize(count);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(files().tokensSize));
}
BENCHMARK(BM_LenientTokens)->Arg(0)->Arg(1)->ArgName("stdin")->Unit(benchmark::kMillisecond);

// Strict tokens with the single spaces and line ends between them, as a validator reads them.
void BM_StrictTokens(benchmark::State& state) {
    const bool throughStdin = state.range(0) != 0;
    for (auto _ : state) {
        InStream* s = new InStream();
        openStream(*s, files().tokens, throughStdin);
        s->strict = true;
        std::string token;
        while (!s->eof()) {
            for (int i = 0; i < 10; i++) {
                s->readTokenTo(token);
                if (i < 9)
                    s->readSpace();
            }
            s->readEoln();
        }
        if (!throughStdin)
            delete s;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(files().tokensSize));
}
BENCHMARK(BM_StrictTokens)->Arg(0)->Arg(1)->ArgName("stdin")->Unit(benchmark::kMillisecond);

void BM_Lines(benchmark::State& state) {
    const bool throughStdin = state.range(0) != 0;
    const bool strict = state.range(1) != 0;
    for (auto _ : state) {
        InStream* s = new InStream();
        openStream(*s, files().lines, throughStdin);
        s->strict = strict;
        std::string line;
        while (!s->eof())
            s->readLineTo(line);
        if (!throughStdin)
            delete s;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(files().linesSize));
}
BENCHMARK(BM_Lines)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"stdin", "strict"})
    ->Unit(benchmark::kMillisecond);

// Reference: the bytes fetched in large blocks and scanned for blanks, with no other work.
void BM_ReferenceBlockScan(benchmark::State& state) {
    std::vector<char> block(1 << 20);
    size_t blanks = 0;
    for (auto _ : state) {
        std::FILE* f = std::fopen(files().tokens.c_str(), "rb");
        size_t n = 0;
        while ((n = std::fread(block.data(), 1, block.size(), f)) > 0)
            for (size_t i = 0; i < n; i++)
                blanks += block[i] == ' ' || block[i] == '\n';
        std::fclose(f);
    }
    benchmark::DoNotOptimize(blanks);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(files().tokensSize));
}
BENCHMARK(BM_ReferenceBlockScan)->Unit(benchmark::kMillisecond);

// Reference: the bytes fetched one getc at a time, as the standard-handle reader must.
void BM_ReferenceGetc(benchmark::State& state) {
    size_t blanks = 0;
    for (auto _ : state) {
        std::FILE* f = std::fopen(files().tokens.c_str(), "rb");
        int c = 0;
        while ((c = std::getc(f)) != EOF)
            blanks += c == ' ' || c == '\n';
        std::fclose(f);
    }
    benchmark::DoNotOptimize(blanks);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(files().tokensSize));
}
BENCHMARK(BM_ReferenceGetc)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
