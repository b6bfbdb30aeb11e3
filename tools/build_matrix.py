#!/usr/bin/env python3
"""Determinism build matrix: builds one-file programs from dist/dazezir.h with every compiler, language
standard, optimisation level and word size, runs every build on the same command lines and inputs, and checks
that all builds print the same bytes and end with the same exit code.

Builds: g++ and clang++, C++11 14 17 20 23, -O0 and -O2, 64-bit and -m32 (40 builds); --quick: g++ C++11
-O0, clang++ C++20 -O2, g++ C++17 -O2 -m32. Each program is compiled alone ("-I dist", nothing to link)
with -Wall -Wextra -Werror: a warning is a build failure.

Programs: generator/main.cpp and the examples named in PROGRAMS (the toolkit generator among them). Their inputs are made in build-matrix/inputs/
by the reference build of the generator (make_inputs). Each run starts in an empty folder of its own
(build-matrix/runs/BUILD/CASE/, the inputs linked as in/), with the program name as argv[0] and a CPU-time
limit. Everything it leaves there (stdout, stderr, exit-code and any file it wrote) must equal, byte for byte,
what the reference build (the first build of its word size that compiled) left. A reference run killed by a
signal is a failure even when every build agrees. The runs of references and of differing builds are kept.

Exit code: 0 when every build compiled and agreed, 1 on a build failure or a difference, 2 when the matrix
could not be set up (missing compiler, no 32-bit support, stale dist/dazezir.h).
"""
import argparse
import concurrent.futures
import os
import pathlib
import resource
import shutil
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
WORK = ROOT / "build-matrix"
RUN_CPU_LIMIT = 20  # seconds; the largest run needs a small fraction of one
SHOWN_PER_CELL = 5  # differing runs described per build and program; the rest are counted

# Program name -> source, in table order.
PROGRAMS = {
    "generator": "generator/main.cpp",
    "validator": "examples/validator.cpp",
    "checker": "examples/checker.cpp",
    "interactor": "examples/interactor.cpp",
    "toolkit": "examples/generator.cpp",
}

STANDARD_SPELLINGS = {"11": ["c++11"], "14": ["c++14"], "17": ["c++17"], "20": ["c++20", "c++2a"],
                      "23": ["c++23", "c++2b"]}


class SetupError(Exception):
    pass


class Build:
    def __init__(self, compiler, year, level, bits, flag):
        self.compiler, self.year, self.level, self.bits = compiler, year, level, bits
        self.name = f"{compiler}_c++{year}_{level}_{bits}"
        self.label = f"{compiler} -std={flag} -{level}" + (" -m32" if bits == 32 else "")
        self.flags = [f"-std={flag}", f"-{level}", "-Wall", "-Wextra", "-Werror", "-I", "dist"]
        if bits == 32:
            self.flags.append("-m32")


class Case:
    def __init__(self, program, stdin, args, bits="any"):
        self.program, self.stdin, self.args, self.bits = program, stdin, [os.fsencode(a) for a in args], bits

    def label(self):
        text = " ".join([self.program] + [os.fsdecode(a) for a in self.args])
        return text if self.stdin is None else f"{text} < {self.stdin}"

    def runs_on(self, build):
        return self.bits == "any" or self.bits == build.bits


def build_specs(quick):
    if quick:
        return [("g++", "11", "O0", 64), ("clang++", "20", "O2", 64), ("g++", "17", "O2", 32)]
    return [(compiler, year, level, bits) for compiler in ["g++", "clang++"] for bits in [64, 32]
            for year in ["11", "14", "17", "20", "23"] for level in ["O0", "O2"]]


def compiles(command, source_text):
    return subprocess.run(command + ["-x", "c++", "-", "-o", os.devnull], input=source_text.encode(),
                          capture_output=True).returncode == 0


def standard_flag(compiler, year):
    for spelling in STANDARD_SPELLINGS[year]:
        if compiles([compiler, f"-std={spelling}", "-fsyntax-only"], "int main() { return 0; }"):
            return spelling
    raise SetupError(f"{compiler} accepts none of -std={', -std='.join(STANDARD_SPELLINGS[year])}")


def ensure_32_bit(compiler):
    probe = ("#include <string>\n#include <vector>\n"
             "int main() { std::vector<std::string> v(1); return sizeof(void*) == 4 ? 0 : 1; }\n")
    if compiles([compiler, "-m32"], probe):
        return
    subprocess.run(["bash", str(ROOT / "tools" / "install_deps.sh"), "multilib"], check=False)
    if not compiles([compiler, "-m32"], probe):
        raise SetupError(f"{compiler} -m32 cannot build a 32-bit program (tools/install_deps.sh multilib)")


def set_up(quick):
    if subprocess.run([sys.executable, str(ROOT / "tools" / "make_single_header.py"), "--check"],
                      capture_output=True).returncode != 0:
        raise SetupError("dist/dazezir.h is not current: run python3 tools/make_single_header.py")
    builds = []
    for compiler, year, level, bits in build_specs(quick):
        if shutil.which(compiler) is None:
            raise SetupError(f"{compiler} not found (tools/install_deps.sh installs it)")
        if bits == 32:
            ensure_32_bit(compiler)
        builds.append(Build(compiler, year, level, bits, standard_flag(compiler, year)))
    return builds


def compile_program(build, program):
    binary = WORK / "bin" / build.name / program
    log = WORK / "logs" / f"{build.name}.{program}.log"
    command = [build.compiler] + build.flags + [PROGRAMS[program], "-o", str(binary)]
    result = subprocess.run(command, cwd=ROOT, capture_output=True, text=True)
    log.write_text(result.stdout + result.stderr)
    if result.returncode != 0 and binary.exists():
        binary.unlink()


def generator_cases():
    """The command lines pinned by the end-to-end tests, failing ones, a large one, and bounds, options and
    bytes that stress the argument conversion, the seeding and the option parser."""
    lines = [["10", "5"], ["10", "5", "extra"], ["0", "0"], ["1", "1"], ["2", "2"], ["3", "0"], ["3", "5"],
             ["5", "-1"], ["0", "-2"], ["100000", "50000", "-seed", "3"], [], ["5"],
             ["4294967306", "4294967301"], ["99999999999999999999", "-99999999999999999999"],
             ["-2147483648", "-2147483648"], [" 12", "+7xyz", "", "-"],
             ["\t20\n", "10", os.fsdecode(b"\xe9\x61\xff"), os.fsdecode(b"\x01\x7f\x80")],
             ["30", "20", "-seed", "7", "--mode=fast", "-v", "-k10", "-x", "-5", "-a==b", "--=5", "--",
              os.fsdecode(b"-\xe9")],
             ["50", "25", "-n", "1e9", "--size=-0", "-ab", os.fsdecode(b"\xd0\xb6")]]
    cases = [Case("generator", None, args) for args in lines]
    # Only where the count passes the record vector's max_size() (2^28 records in 32 bits): the generator
    # must fail in order, not abort. A 64-bit build would go on to write gigabytes.
    cases.append(Case("generator", None, ["400000000", "300000000"], bits=32))
    return cases


def toolkit_cases():
    """The toolkit generator: every kind of network, weights on both sides of the loop limit, huge 64-bit
    lengths, many parcels, and its failures."""
    cases = [Case("toolkit", None, ["-n", "40", "-m", "120", "-q", "10", "-kind", kind, "-weight", "3"])
             for kind in ["random", "sparse", "tree", "path", "star", "caterpillar", "binary", "weighted", "dag",
                          "bipartite"]]
    for args in [["-n", "700", "-m", "244650", "-q", "500", "-kind", "random", "-parcels", "1e18",
                  "-max-length", "9e18"],
                 ["-n", "20000", "-m", "40000", "-q", "1000", "-kind", "random", "-weight", "-1000000"],
                 ["-n", "5000", "-kind", "weighted", "-weight", "2147483647", "-q", "5", "-hide", "false"],
                 ["-n", "5", "-kindd", "tree"], ["-n", "5", "-m", "11"]]:
        cases.append(Case("toolkit", None, args))
    return cases


def make_inputs(generator):
    inputs = WORK / "inputs"
    for name, args in [("test-10-5", ["10", "5"]), ("test-0-0", ["0", "0"]),
                       ("test-1000-300", ["1000", "300", "-seed", "17"])]:
        (inputs / name).write_bytes(subprocess.run([str(generator)] + args, capture_output=True).stdout)
    test = (inputs / "test-10-5").read_bytes()
    lines = test.split(b"\n")
    first, rest = lines[0], b"\n".join(lines[1:])
    files = {
        # Each spoils test-10-5 one way; a validator must reject all of them.
        "bad-crlf": test.replace(b"\n", b"\r\n"),
        "bad-no-final-newline": test[:-1],
        "bad-extra-blank-line": test + b"\n",
        "bad-trailing-space": first + b" \n" + rest,
        "bad-double-space": first.replace(b" ", b"  ", 1) + b"\n" + rest,
        "bad-leading-zero": b"0" + test,
        "bad-plus-sign": b"+" + test,
        "bad-missing-record": b"\n".join(lines[:-2]) + b"\n",
        "bad-huge-count": b"99999999999999999999" + first[first.index(b" "):] + b"\n" + rest,
        "bad-negative-count": b"-1 5\n",
        "bad-empty": b"",
        # Contestant outputs (and, for the checker, jury answers).
        "out-number": b"7\n",
        "out-numbers": b"1 2 3\n",
        "out-big-numbers": b"-2147483649 -9223372036854775808 18446744073709551616\n",
        "out-reals": b"3.14159 -2.5e10 1e-300 0.1000000000000000055511 nan inf\n",
        "out-words": b"hello world\n",
        "out-crlf": b"7\r\n",
        "out-blanks": b" \n\n\t7  \n\n",
        "out-odd-bytes": b"\xff\xfe\x00\x017\x0b\n",
        "out-long-token": b"7" * 100000 + b"\n",
        "out-empty": b"",
    }
    for name, content in files.items():
        (inputs / name).write_bytes(content)


def example_cases(programs):
    inputs = sorted(p.name for p in (WORK / "inputs").iterdir())
    outputs = [name for name in inputs if name.startswith("out-")]
    cases = []
    if "validator" in programs:
        for name in inputs:
            cases.append(Case("validator", f"in/{name}", []))
            cases.append(Case("validator", f"in/{name}", ["--testset", "matrix", "--group", "g1",
                                                          "--testOverviewLogFileName", "overview.log"]))
        cases.append(Case("validator", "in/test-10-5", ["--testset"]))
    if "checker" in programs:
        for name in outputs + ["test-10-5"]:
            cases.append(Case("checker", None, ["in/test-10-5", f"in/{name}", "in/out-number"]))
        for name in outputs:
            if name != "out-number":
                cases.append(Case("checker", None, ["in/test-10-5", "in/out-number", f"in/{name}"]))
        for args in [["in/test-0-0", "in/out-number", "in/out-number"],
                     ["in/bad-empty", "in/out-number", "in/out-number"],
                     ["in/test-10-5", "in/out-number", "in/out-number", "result.txt"],
                     ["in/test-10-5", "in/out-words", "in/out-number", "result.xml", "-appes"],
                     ["in/test-10-5", "in/out-number", "in/out-number", "result.txt", "-other"],
                     ["in/test-10-5", "in/no-such-file", "in/out-number"], ["in/test-10-5"], ["--help"]]:
            cases.append(Case("checker", None, args))
    if "interactor" in programs:
        for test in ["test-10-5", "test-0-0"]:
            for name in outputs:
                cases.append(Case("interactor", f"in/{name}", [f"in/{test}", "tout"]))
        cases += [Case("interactor", "in/out-number", ["in/test-10-5", "tout", "in/out-number", "result.txt"]),
                  Case("interactor", "in/out-words",
                       ["in/test-10-5", "tout", "in/out-number", "result.xml", "-APPES"]),
                  Case("interactor", "in/out-number", ["in/test-10-5", "no-such-folder/tout"]),
                  Case("interactor", "in/out-number", ["in/test-10-5"])]
    return cases


def limit_cpu():
    resource.setrlimit(resource.RLIMIT_CPU, (RUN_CPU_LIMIT, RUN_CPU_LIMIT))


def run_build(build, cases):
    for index, case in enumerate(cases):
        binary = WORK / "bin" / build.name / case.program
        if not binary.exists() or not case.runs_on(build):
            continue
        folder = WORK / "runs" / build.name / str(index)
        folder.mkdir(parents=True)
        (folder / "in").symlink_to(WORK / "inputs")
        stdin = open(folder / case.stdin, "rb") if case.stdin else subprocess.DEVNULL
        with open(folder / "stdout", "wb") as out, open(folder / "stderr", "wb") as err:
            status = subprocess.run([os.fsencode(case.program)] + case.args, executable=binary, cwd=folder,
                                    stdin=stdin, stdout=out, stderr=err, preexec_fn=limit_cpu).returncode
        if stdin is not subprocess.DEVNULL:
            stdin.close()
        (folder / "exit-code").write_text(f"{status if status >= 0 else 128 - status}\n")


def files_of(folder):
    return {p.relative_to(folder).as_posix() for p in folder.rglob("*") if p.name != "in" and p.is_file()}


def show_line(data, line):
    text = data.split(b"\n")[line - 1][:60] if line - 1 < len(data.split(b"\n")) else b""
    return "".join(chr(b) if 32 <= b < 127 else f"\\x{b:02x}" for b in text)


def describe_difference(expected, actual):
    notes = []
    for name in sorted(files_of(expected) | files_of(actual)):
        if not (expected / name).exists():
            notes.append(f"wrote {name}, which the reference did not")
        elif not (actual / name).exists():
            notes.append(f"did not write {name}")
        else:
            a, b = (expected / name).read_bytes(), (actual / name).read_bytes()
            if a == b:
                continue
            if name == "exit-code":
                notes.append(f"exit code {b.decode().strip()}, reference {a.decode().strip()}")
                continue
            at = next((i for i in range(min(len(a), len(b))) if a[i] != b[i]), min(len(a), len(b)))
            line = a[:at].count(b"\n") + 1
            notes.append(f"{name} differs at byte {at + 1}, line {line}: '{show_line(b, line)}', "
                         f"reference '{show_line(a, line)}'")
    return notes


def same_run(expected, actual):
    names = files_of(expected)
    return names == files_of(actual) and all(
        (expected / name).read_bytes() == (actual / name).read_bytes() for name in names)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     epilog=__doc__.split("\n\n", 1)[1],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--quick", action="store_true", help="3 builds, for CI")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2, help="compilations and runs at once")
    arguments = parser.parse_args()
    started = time.monotonic()
    try:
        builds = set_up(arguments.quick)
    except SetupError as error:
        print(f"build_matrix: {error}", file=sys.stderr)
        return 2
    programs = [name for name, source in PROGRAMS.items() if (ROOT / source).exists()]
    shutil.rmtree(WORK, ignore_errors=True)
    for folder in ["bin", "logs", "inputs", "runs"]:
        (WORK / folder).mkdir(parents=True)
    print(f"build matrix: {len(builds)} builds of {' '.join(programs)}, {arguments.jobs} at once, "
          f"in {WORK.relative_to(ROOT)}/", flush=True)

    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        for build in builds:
            (WORK / "bin" / build.name).mkdir()
        list(pool.map(lambda job: compile_program(*job), [(b, p) for b in builds for p in programs]))
    built = time.monotonic()

    def reference(program, bits):
        return next((b for b in builds if (WORK / "bin" / b.name / program).exists() and
                     (bits == "any" or b.bits == bits)), None)

    cases = generator_cases() + (toolkit_cases() if "toolkit" in programs else [])
    problems = []
    if reference("generator", "any") is not None:
        make_inputs(WORK / "bin" / reference("generator", "any").name / "generator")
        cases += example_cases(programs)
    else:
        problems.append("no generator build compiled: the examples cannot be given their inputs")
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        list(pool.map(lambda build: run_build(build, cases), builds))
    ran = time.monotonic()

    for index, case in enumerate(cases):
        ref = reference(case.program, case.bits)
        if ref is None:
            continue
        code = int((WORK / "runs" / ref.name / str(index) / "exit-code").read_text())
        if code >= 128:
            problems.append(f"{ref.label}: {case.label()}: killed by signal {code - 128}")
    cells, runs_per = {}, {}
    for build in builds:
        keep = False
        for program in programs:
            if not (WORK / "bin" / build.name / program).exists():
                cells[build.name, program] = "BUILD FAILED"
                log = (WORK / "logs" / f"{build.name}.{program}.log").read_text().splitlines()[:12]
                problems.append(f"{build.label}: {program} does not compile:\n" +
                                "\n".join("    " + line for line in log))
                continue
            mine = [(i, c) for i, c in enumerate(cases) if c.program == program and c.runs_on(build)]
            runs_per[program, build.bits] = len(mine)
            differing = 0
            for index, case in mine:
                ref = reference(program, case.bits)
                if ref is build:
                    keep = True
                    continue
                expected, actual = (WORK / "runs" / name / str(index) for name in (ref.name, build.name))
                if same_run(expected, actual):
                    continue
                differing += 1
                keep = True
                if differing <= SHOWN_PER_CELL:
                    problems.append(f"{build.label}: {case.label()} (reference: {ref.label}):\n" +
                                    "\n".join("    " + n for n in describe_difference(expected, actual)))
            if differing > SHOWN_PER_CELL:
                problems.append(f"{build.label}: {program}: {differing - SHOWN_PER_CELL} more differing runs")
            cells[build.name, program] = ("reference" if reference(program, "any") is build else
                                          "same" if differing == 0 else f"DIFFERS {differing}/{len(mine)}")
        if not keep:
            shutil.rmtree(WORK / "runs" / build.name)

    print()
    print(f"{'build':<30}" + "".join(f" {p:<14}" for p in programs).rstrip())
    for build in builds:
        print((f"{build.label:<30}" + "".join(f" {cells[build.name, p]:<14}" for p in programs)).rstrip())
    print()
    for program in programs:
        line = f"{program}: {runs_per.get((program, 64), '?')} runs per 64-bit build"
        if runs_per.get((program, 32), runs_per.get((program, 64))) != runs_per.get((program, 64)):
            line += f", {runs_per[program, 32]} per 32-bit build"
        print(line)
    print(f"time: {built - started:.0f} s to build, {ran - built:.0f} s to run, "
          f"{time.monotonic() - started:.0f} s in all")
    if problems:
        print(f"\nFAILED: {len(problems)} problem(s); the runs are kept in {WORK.relative_to(ROOT)}/runs/:",
              file=sys.stderr)
        for problem in problems:
            print("  " + problem, file=sys.stderr)
        return 1
    print("all builds compiled warning-free and agreed byte for byte")
    return 0


if __name__ == "__main__":
    sys.exit(main())
