#!/usr/bin/env python3
"""Whole-process benchmark of the reading loops checkers and validators are written with.

Builds small one-file programs from dist/dazezir.h (and hand-written reference programs doing the same work)
with g++ -O2, generates the data, runs each pair alternately, and prints the median processor time (user +
system) of each program, its peak memory, and the ratio every speed goal is about.

Usage: whole_process.py [--runs N] [--scale F] [--work DIR] [--only NAME,...]
"""
import argparse
import os
import pathlib
import random
import statistics
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
SINGLE_HEADER = ROOT / "dist" / "dazezir.h"

# Each program: (name, source). The framework programs include dazezir.h; the references only the C library.
PROGRAMS = {
    "checker_seekeof": r"""
#include "dazezir.h"
int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    long long sum = 0;
    while (!ouf.seekEof())
        sum += ouf.readInt();
    quitf(_ok, "%lld", sum);
}
""",
    "checker_count": r"""
#include "dazezir.h"
int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    const int n = inf.readInt();
    long long sum = 0;
    for (int i = 0; i < n; i++)
        sum += ouf.readInt();
    quitf(_ok, "%lld", sum);
}
""",
    "ref_fread": r"""
#include <cstdio>
// A block parser: reads the file in blocks of 1 MiB and parses the integers in place.
int main(int, char* argv[]) {
    std::FILE* f = std::fopen(argv[2], "rb");
    static char buffer[1 << 20];
    long long sum = 0, value = 0;
    bool minus = false, inNumber = false;
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof(buffer), f)) > 0) {
        for (size_t i = 0; i < n; i++) {
            const char c = buffer[i];
            if (c >= '0' && c <= '9') {
                value = value * 10 + (c - '0');
                inNumber = true;
            } else if (c == '-') {
                minus = true;
            } else {
                if (inNumber)
                    sum += minus ? -value : value;
                value = 0;
                minus = inNumber = false;
            }
        }
    }
    if (inNumber)
        sum += minus ? -value : value;
    std::fprintf(stderr, "ok %lld\n", sum);
}
""",
    "ref_scanf": r"""
#include <cstdio>
int main(int, char* argv[]) {
    std::FILE* f = std::fopen(argv[2], "rb");
    long long sum = 0;
    int x;
    while (std::fscanf(f, "%d", &x) == 1)
        sum += x;
    std::fprintf(stderr, "ok %lld\n", sum);
}
""",
    "validator": r"""
#include "dazezir.h"
int main(int argc, char* argv[]) {
    registerValidation(argc, argv);
    while (!inf.eof()) {
        inf.readInt(1, 1000000000, "a");
        inf.readSpace();
        inf.readInt(1, 1000000000, "b");
        inf.readEoln();
    }
    inf.readEof();
}
""",
    "ref_getc": r"""
#include <cstdio>
#include <cstdlib>
// The same checks as the validator: each line two integers in [1, 10^9] without leading zeros, one space
// between them, a line feed after them, nothing else.
static int readInt() {
    int c = getc_unlocked(stdin);
    if (c < '1' || c > '9')
        std::exit(3);
    long long value = c - '0';
    int digits = 1;
    while ((c = getc_unlocked(stdin)) >= '0' && c <= '9') {
        value = value * 10 + (c - '0');
        if (++digits > 10)
            std::exit(3);
    }
    ungetc(c, stdin);
    if (value > 1000000000)
        std::exit(3);
    return int(value);
}
int main() {
    int c;
    while ((c = getc_unlocked(stdin)) != EOF) {
        ungetc(c, stdin);
        readInt();
        if (getc_unlocked(stdin) != ' ')
            std::exit(3);
        readInt();
        if (getc_unlocked(stdin) != '\n')
            std::exit(3);
    }
}
""",
    "tokens": r"""
#include "dazezir.h"
int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    size_t total = 0;
    while (!ouf.seekEof())
        total += ouf.readToken().size();
    quitf(_ok, "%zu", total);
}
""",
    "ref_tokens": r"""
#include <cstdio>
#include <string>
// Block reads; each token is assigned to a reused string.
int main(int, char* argv[]) {
    std::FILE* f = std::fopen(argv[2], "rb");
    static char buffer[(1 << 20) + 64];
    std::string token, carry;
    size_t total = 0, n;
    while ((n = std::fread(buffer, 1, 1 << 20, f)) > 0) {
        size_t i = 0;
        while (i < n) {
            while (i < n && (unsigned char)buffer[i] <= ' ')
                i++;
            const size_t start = i;
            while (i < n && (unsigned char)buffer[i] > ' ')
                i++;
            if (i == n) {
                carry.append(buffer + start, i - start);
                break;
            }
            if (!carry.empty()) {
                carry.append(buffer + start, i - start);
                token.assign(carry);
                carry.clear();
            } else {
                token.assign(buffer + start, i - start);
            }
            total += token.size();
        }
    }
    total += carry.size();
    std::fprintf(stderr, "ok %zu\n", total);
}
""",
    "lines": r"""
#include "dazezir.h"
int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    size_t total = 0;
    while (!ouf.eof())
        total += ouf.readLine().size();
    quitf(_ok, "%zu", total);
}
""",
    "ref_lines": r"""
#include <cstdio>
#include <cstring>
#include <string>
// Block reads; each line is found with memchr and assigned to a reused string.
int main(int, char* argv[]) {
    std::FILE* f = std::fopen(argv[2], "rb");
    static char buffer[1 << 20];
    std::string line, carry;
    size_t total = 0, n;
    while ((n = std::fread(buffer, 1, sizeof(buffer), f)) > 0) {
        const char* p = buffer;
        const char* const end = buffer + n;
        for (;;) {
            const char* lf = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
            if (lf == NULL) {
                carry.append(p, size_t(end - p));
                break;
            }
            if (!carry.empty()) {
                carry.append(p, size_t(lf - p));
                line.assign(carry);
                carry.clear();
            } else {
                line.assign(p, size_t(lf - p));
            }
            total += line.size();
            p = lf + 1;
        }
    }
    std::fprintf(stderr, "ok %zu\n", total);
}
""",
    "reals": r"""
#include "dazezir.h"
int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    double sum = 0;
    while (!ouf.seekEof())
        sum += ouf.readReal();
    quitf(_ok, "%.3f", sum);
}
""",
    "strict_reals": r"""
#include "dazezir.h"
int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    double sum = 0;
    while (!ouf.seekEof())
        sum += ouf.readStrictReal(-1e9, 1e9, 1, 6);
    quitf(_ok, "%.3f", sum);
}
""",
    "ref_scanf_real": r"""
#include <cstdio>
int main(int, char* argv[]) {
    std::FILE* f = std::fopen(argv[2], "rb");
    double sum = 0, x;
    while (std::fscanf(f, "%lf", &x) == 1)
        sum += x;
    std::fprintf(stderr, "ok %.3f\n", sum);
}
""",
}

# Each goal: (name, program, reference, data, how the ratio is formed, the goal's bound, text of the goal).
# "over" is program time / reference time (at most the bound); "under" is reference time / program time (at
# least the bound).
GOALS = [
    ("checker seekEof loop / fread block parser", "checker_seekeof", "ref_fread", "ints", "over", 1.5),
    ("scanf(\"%d\") / checker seekEof loop", "checker_seekeof", "ref_scanf", "ints", "under", 4.0),
    ("checker known-count loop / fread block parser", "checker_count", "ref_fread", "ints", "over", 1.5),
    ("scanf(\"%d\") / checker known-count loop", "checker_count", "ref_scanf", "ints", "under", 4.0),
    ("validator on stdin / getc_unlocked parser", "validator", "ref_getc", "ints", "over", 2.0),
    ("readToken() on 1-12 letter words / block read", "tokens", "ref_tokens", "words", "over", 1.3),
    ("readLine() on 0-120 char lines / memchr block read", "lines", "ref_lines", "lines", "over", 1.5),
    ("scanf(\"%lf\") / readReal()", "reals", "ref_scanf_real", "reals", "under", 2.0),
    ("scanf(\"%lf\") / readStrictReal()", "strict_reals", "ref_scanf_real", "reals", "under", 2.0),
]


def build(work, names):
    """Compiles every program named into work/NAME; returns their paths."""
    paths = {}
    for name in names:
        source = work / (name + ".cpp")
        source.write_text(PROGRAMS[name])
        exe = work / name
        if not exe.exists() or exe.stat().st_mtime < max(source.stat().st_mtime, SINGLE_HEADER.stat().st_mtime):
            subprocess.run(["g++", "-std=c++17", "-O2", "-I", str(SINGLE_HEADER.parent), "-o", str(exe), str(source)],
                           check=True)
        paths[name] = exe
    return paths


def generate(work, scale):
    """Writes the data files (once per scale) and returns their paths by kind."""
    rng = random.Random(2026)
    files = {}
    lines_count = int(5_000_000 * scale)
    files["ints"] = work / f"ints-{scale}.txt"
    if not files["ints"].exists():
        with open(files["ints"], "w") as f:
            for _ in range(lines_count):
                f.write(f"{rng.randint(1, 10**9)} {rng.randint(1, 10**9)}\n")
    files["count"] = work / f"count-{scale}.txt"
    files["count"].write_text(f"{2 * lines_count}\n")
    letters = "abcdefghijklmnopqrstuvwxyz"
    files["words"] = work / f"words-{scale}.txt"
    if not files["words"].exists():
        with open(files["words"], "w") as f:
            for i in range(int(8_000_000 * scale)):
                f.write("".join(rng.choice(letters) for _ in range(rng.randint(1, 12))))
                f.write("\n" if i % 10 == 9 else " ")
    files["lines"] = work / f"lines-{scale}.txt"
    if not files["lines"].exists():
        with open(files["lines"], "w") as f:
            for _ in range(int(1_500_000 * scale)):
                f.write("".join(rng.choice(letters + " ") for _ in range(rng.randint(0, 120))) + "\n")
    files["reals"] = work / f"reals-{scale}.txt"
    if not files["reals"].exists():
        with open(files["reals"], "w") as f:
            for i in range(int(4_000_000 * scale)):
                digits = rng.randint(1, 6)
                f.write(f"{rng.uniform(-1e6, 1e6):.{digits}f}" + ("\n" if i % 10 == 9 else " "))
    return files


def command_of(exe, data, files):
    """The command line and the standard input file of a program run on its data."""
    name = exe.name
    if name in ("validator", "ref_getc"):
        return [str(exe)], data
    input_file = files["count"] if name == "checker_count" else data
    return [str(exe), str(input_file), str(data), str(data)], None


def run_once(exe, data, files):
    """Runs a program once on its data; returns its processor seconds (user + system)."""
    command, stdin_path = command_of(exe, data, files)
    with open(os.devnull, "w") as null, open(stdin_path or os.devnull, "rb") as stdin:
        process = subprocess.Popen(command, stdin=stdin, stdout=null, stderr=null)
        _, status, usage = os.wait4(process.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"error: {exe.name} failed on {data} (status {status})")
    return usage.ru_utime + usage.ru_stime


def peak_kib(exe, data, files, work):
    """The peak resident memory of one run, as GNU time reports it (the runner's own rusage would count the
    pages this script had when it started the program)."""
    command, stdin_path = command_of(exe, data, files)
    report = work / "peak.txt"
    with open(os.devnull, "w") as null, open(stdin_path or os.devnull, "rb") as stdin:
        subprocess.run(["/usr/bin/time", "-o", str(report), "-f", "%M"] + command, stdin=stdin, stdout=null,
                       stderr=null)
    return int(report.read_text().split()[-1])


def measure(goals, paths, files, runs, work):
    """Runs each goal's pair alternately; returns the median times and the peak memory by program."""
    times = {}
    peaks = {}
    for _, program, reference, data, _, _ in goals:
        for _ in range(runs):
            for name in (program, reference):
                if len(times.get(name, [])) < runs:
                    times.setdefault(name, []).append(run_once(paths[name], files[data], files))
        for name in (program, reference):
            if name not in peaks:
                peaks[name] = peak_kib(paths[name], files[data], files, work) if os.path.exists("/usr/bin/time") else 0
    return {name: statistics.median(values) for name, values in times.items()}, peaks


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=5, help="runs of each program (the median counts)")
    parser.add_argument("--scale", type=float, default=1.0,
                        help="data size relative to 10^7 integers, 8*10^6 words, 1.5*10^6 lines, 4*10^6 reals")
    parser.add_argument("--work", help="directory for the programs and data (kept between runs)")
    parser.add_argument("--only", help="comma-separated program names of the goals to run")
    args = parser.parse_args()

    work = pathlib.Path(args.work) if args.work else pathlib.Path(tempfile.gettempdir()) / "dazezir-bench"
    work.mkdir(parents=True, exist_ok=True)
    goals = GOALS
    if args.only:
        wanted = set(args.only.split(","))
        goals = [g for g in GOALS if g[1] in wanted]
    names = sorted({g[1] for g in goals} | {g[2] for g in goals})
    paths = build(work, names)
    files = generate(work, args.scale)
    medians, peaks = measure(goals, paths, files, args.runs, work)

    print(f"{'program':<16} {'median s':>9} {'peak KiB':>9}")
    for name in names:
        print(f"{name:<16} {medians[name]:>9.3f} {peaks[name]:>9}")
    print()
    for text, program, reference, _, direction, bound in goals:
        if direction == "over":
            ratio = medians[program] / medians[reference]
            verdict = "pass" if ratio <= bound else "FAIL"
            goal = f"at most {bound}"
        else:
            ratio = medians[reference] / medians[program]
            verdict = "pass" if ratio >= bound else "FAIL"
            goal = f"at least {bound}"
        print(f"{text:<52} {ratio:6.2f}  ({goal})  {verdict}")


if __name__ == "__main__":
    main()
