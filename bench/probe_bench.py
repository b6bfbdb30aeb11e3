#!/usr/bin/env python3
"""Measures dazezir-probe's speed: its own cost per mutant, and 1000 mutants through a 10 ms validator.

1. Its own cost per mutant: making the mutants alone (in process), then whole runs of the tool with a
   validator that does nothing (`true`) on one job, so that each mutant costs its making, its pipe, starting
   the validator and collecting the verdict. Goal: under 5 ms per mutant.
2. About 1000 mutants through a validator that needs 10 ms per run, asleep and then busy on the processor
   (a small C program built here with the system's C compiler), with --jobs 2. Goal: under 10 s per 1000
   runs. The busy figure depends on what else the machine runs; the load average is printed with it.

Prints the figures and PASS/FAIL against the goals; a benchmark, never a test.
Usage: probe_bench.py [--probe PATH] [--repetitions N]
"""
import argparse
import contextlib
import importlib.util
import io
import os
import pathlib
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
SUMMARY = re.compile(r"^(\d+) mutants, ")
SLOW_VALIDATOR = r"""
#include <stdio.h>
#include <string.h>
#include <time.h>
/* Reads its input, then needs 10 ms, busy on the processor ("busy") or asleep ("sleep"), and accepts. */
int main(int argc, char* argv[]) {
    char buffer[65536];
    while (fread(buffer, 1, sizeof buffer, stdin) > 0) {
    }
    if (argc > 1 && strcmp(argv[1], "sleep") == 0) {
        struct timespec pause = {0, 10000000L};
        nanosleep(&pause, NULL);
        return 0;
    }
    struct timespec start, now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
    do
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    while ((now.tv_sec - start.tv_sec) * 1000000000L + (now.tv_nsec - start.tv_nsec) < 10000000L);
    return 0;
}
"""


def make_tests(directory, count):
    """count distinct tests; every mutation kind applies at least three times in each (zeros, reals too)."""
    paths = []
    for index in range(count):
        records = [f"{1000 + 37 * index + line} 0 {line}.{index + 25}" for line in range(5)]
        lines = [f"{5 + index} 0"] + records
        path = directory / f"test{index:02}.txt"
        path.write_text("".join(line + "\n" for line in lines))
        paths.append(str(path))
    return paths


def load_probe(path):
    sys.dont_write_bytecode = True  # no __pycache__ next to the tool's source
    spec = importlib.util.spec_from_file_location("dazezir_probe", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def making_cost(probe, tests, repetitions):
    """Seconds per mutant spent making mutants, fastest of the repetitions, and the mutant count."""
    data = [pathlib.Path(test).read_bytes() for test in tests]
    best, made = float("inf"), 0
    for _ in range(repetitions):
        start = time.perf_counter()
        made = sum(1 for test in data for _ in probe.mutants_of(test, 1, 3, True))
        best = min(best, time.perf_counter() - start)
    return best / made, made


def processor_time(usage):
    return usage.ru_utime + usage.ru_stime


def timed_run(probe_path, arguments):
    """Wall seconds of one run of the tool, the mutant count of its summary line, and the processor seconds
    of the tool and its validators together."""
    before, start = processor_time(resource.getrusage(resource.RUSAGE_CHILDREN)), time.perf_counter()
    result = subprocess.run([sys.executable, probe_path] + arguments, stdout=subprocess.PIPE,
                            universal_newlines=True)
    elapsed = time.perf_counter() - start
    used = processor_time(resource.getrusage(resource.RUSAGE_CHILDREN)) - before
    match = SUMMARY.match(result.stdout.splitlines()[-1])
    return elapsed, int(match.group(1)), used


def own_processor_time(probe, arguments):
    """Processor seconds (user and system) the tool itself spends on one run, run inside this process; the
    validators' time is their own and not counted."""
    before = processor_time(resource.getrusage(resource.RUSAGE_SELF))
    with contextlib.redirect_stdout(io.StringIO()):
        probe.main(arguments)
    return processor_time(resource.getrusage(resource.RUSAGE_SELF)) - before


def build_slow_validator(directory):
    compiler = shutil.which("cc") or shutil.which("gcc") or shutil.which("clang")
    if compiler is None:
        raise SystemExit("error: no C compiler (cc, gcc or clang) for the 10 ms validator")
    source, program = directory / "slow.c", directory / "slow"
    source.write_text(SLOW_VALIDATOR)
    subprocess.run([compiler, "-O2", str(source), "-o", str(program)], check=True)
    return str(program)


def reference_runs(command, count, parallel):
    """Wall seconds of count runs of command alone, parallel at once, on empty input: what the validator
    itself costs on this machine now, against which the tool's runs are compared."""
    start, running, launched = time.perf_counter(), 0, 0
    stdin_empty = [(os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0)]
    while launched < count or running:
        while running < parallel and launched < count:
            os.posix_spawn(command[0], command, os.environ, file_actions=stdin_empty)
            running, launched = running + 1, launched + 1
        os.wait()
        running -= 1
    return time.perf_counter() - start


def verdict(passed):
    return "PASS" if passed else "FAIL"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--probe", default=str(ROOT / "probe" / "dazezir_probe.py"),
                        help="the tool to measure (default: probe/dazezir_probe.py)")
    parser.add_argument("--repetitions", type=int, default=3, help="runs of each measure; the fastest counts")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="probe-bench-") as name:
        directory = pathlib.Path(name)
        tests = make_tests(directory, 20)

        probe = load_probe(args.probe)
        per_mutant, made = making_cost(probe, tests, args.repetitions)
        print(f"making mutants alone: {per_mutant * 1e6:.1f} us per mutant ({made} mutants, --values)")

        noop = shutil.which("true")
        runs = [timed_run(args.probe, ["--jobs", "1", "--no-coverage"] + tests[:5] + ["--", noop])
                for _ in range(args.repetitions)]
        elapsed, mutants, _ = min(runs)
        per_run = elapsed / (mutants + 5)  # the 5 originals are validator runs too
        print(f"whole run with the no-op validator {noop}, --jobs 1: {per_run * 1e3:.2f} ms per mutant "
              f"({mutants} mutants and 5 originals in {elapsed:.2f} s, interpreter start included); "
              f"goal under 5 ms: {verdict(per_run < 0.005)}")
        alone = min(reference_runs([noop], mutants + 5, 1) for _ in range(args.repetitions)) / (mutants + 5)
        print(f"  the same runs of {noop} alone, one at a time: {alone * 1e3:.2f} ms per run")
        own = min(own_processor_time(probe, ["--jobs", "1", "--no-coverage"] + tests[:5] + ["--", noop])
                  for _ in range(args.repetitions)) / (mutants + 5)
        print(f"  the tool's own processor time (its validators excluded): {own * 1e3:.2f} ms per mutant")

        slow = build_slow_validator(directory)
        for mode, needs in [("sleep", "asleep"), ("busy", "of processor time")]:
            runs = [timed_run(args.probe, ["--jobs", "2", "--no-coverage"] + tests + ["--", slow, mode])
                    for _ in range(args.repetitions)]
            elapsed, mutants, used = min(runs)
            count = mutants + len(tests)
            alone = min(reference_runs([slow, mode], count, 2) for _ in range(args.repetitions))
            per_thousand = elapsed * 1000 / count
            print(f"validator needing 10 ms {needs}, --jobs 2: {mutants} mutants and {len(tests)} originals "
                  f"in {elapsed:.2f} s, {per_thousand:.2f} s per 1000 runs; goal under 10 s: "
                  f"{verdict(per_thousand < 10)}")
            print(f"  the same {count} runs of the validator alone, 2 at once: {alone:.2f} s; "
                  f"the tool's share {(elapsed - alone) / count * 1e3:.2f} ms per run")
            if mode == "busy":  # bound by the processor: what the run would take with both cores to itself
                print(f"  processor time of the tool and its validators: {used:.2f} s, so "
                      f"{used / 2 * 1000 / count:.2f} s per 1000 runs on 2 otherwise idle cores")
        print(f"load average at the end (other processes on this machine): "
              f"{' '.join(f'{load:.2f}' for load in os.getloadavg())}, {os.cpu_count()} cores")


if __name__ == "__main__":
    main()
