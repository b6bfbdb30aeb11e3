#!/usr/bin/env python3
"""Compile times of small programs on the framework: each program in bench/compile_programs/ compiled and
linked from the single file alone (as a judge builds it) and against the prebuilt modular library, at -O0
and -O2, with the ratio single / library. A benchmark, not a test: it measures and prints.

The library is built once, at the same optimisation level, before timing. Runs alternate between the two
builds of a program; the figures are medians of wall-clock seconds.
"""
import argparse
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
PROGRAMS = sorted((ROOT / "bench" / "compile_programs").glob("*.cpp"))


def build_library(compiler, level, work):
    """libdazezir.a built from framework/ at the optimisation level."""
    objects = []
    for source in sorted((ROOT / "framework").rglob("*.cpp")):
        obj = work / (source.relative_to(ROOT / "framework").as_posix().replace("/", "_") + ".o")
        subprocess.run([compiler, "-std=c++17", f"-{level}", "-I", str(ROOT / "framework"), "-c", str(source),
                        "-o", str(obj)], check=True)
        objects.append(str(obj))
    library = work / f"libdazezir_{level}.a"
    subprocess.run(["ar", "rcs", str(library)] + objects, check=True)
    return library


def timed(command):
    start = time.perf_counter()
    subprocess.run(command, check=True)
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=5, help="timed runs of each build (default 5)")
    parser.add_argument("--compiler", default="g++")
    arguments = parser.parse_args()
    single = ROOT / "dist"
    print(f"{'program':<20} {'level':<6} {'single file':>12} {'library':>9} {'ratio':>6}")
    with tempfile.TemporaryDirectory() as temp:
        work = pathlib.Path(temp)
        for level in ["O0", "O2"]:
            library = build_library(arguments.compiler, level, work)
            for program in PROGRAMS:
                out = str(work / program.stem)
                base = [arguments.compiler, "-std=c++17", f"-{level}", str(program), "-o", out]
                single_times, library_times = [], []
                for _ in range(arguments.runs):
                    single_times.append(timed(base + ["-I", str(single)]))
                    library_times.append(timed(base + ["-I", str(ROOT / "framework"), str(library)]))
                s, l = statistics.median(single_times), statistics.median(library_times)
                print(f"{program.stem:<20} -{level:<5} {s:>11.2f}s {l:>8.2f}s {s / l:>6.2f}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
