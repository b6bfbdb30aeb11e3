#!/usr/bin/env python3
"""Builds the consumer project in tests/consumers/ against the framework taken one way, and runs its programs.

Usage: run_consumer.py MODE SOURCE_DIR WORK_DIR
  MODE        subdirectory (add_subdirectory of the checkout), fetchcontent (FetchContent from an archive of
              the checkout's tracked files as they are now) or package (cmake --install of the framework,
              then find_package(dazezir CONFIG))
  SOURCE_DIR  the framework's checkout
  WORK_DIR    a folder for the builds, made anew
"""
import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tarfile


def run(command, **kwargs):
    print("+", " ".join(str(part) for part in command), flush=True)
    return subprocess.run([str(part) for part in command], check=True, **kwargs)


def archive_of_checkout(source, work):
    """A tarball of the tracked files as they are in the working tree, under one top folder."""
    names = subprocess.run(["git", "-C", source, "ls-files", "-z"], check=True, capture_output=True).stdout
    archive = work / "dazezir.tar.gz"
    with tarfile.open(archive, "w:gz") as tar:
        for name in names.decode().split("\0"):
            path = source / name
            if name and path.is_file():
                tar.add(path, arcname="dazezir/" + name)
    return archive


def installed_package(source, work):
    """Builds the framework alone and installs it; returns the install prefix."""
    build, prefix = work / "framework-build", work / "prefix"
    run(["cmake", "-S", source, "-B", build, "-DDAZEZIR_BUILD_GENERATOR=OFF", "-DDAZEZIR_BUILD_TESTS=OFF"])
    run(["cmake", "--build", build, "-j2"])
    run(["cmake", "--install", build, "--prefix", prefix])
    for expected in ["include/dazezir/dazezir.h", "include/dazezir/streams/in_stream.h",
                     "include/dazezir-single/dazezir.h", "lib/cmake/dazezir/dazezirConfig.cmake"]:
        if not (prefix / expected).is_file():
            sys.exit(f"the installed package lacks {expected}")
    return prefix


def expect(program, arguments, code, stdout_pattern="", stderr=None, cwd=None):
    result = subprocess.run([str(program)] + arguments, capture_output=True, text=True, cwd=cwd)
    if result.returncode != code or not re.fullmatch(stdout_pattern, result.stdout) or (
            stderr is not None and result.stderr != stderr):
        sys.exit(f"{program.name} {arguments}: exit {result.returncode}, stdout {result.stdout!r}, "
                 f"stderr {result.stderr!r}; expected exit {code}, stdout ~ {stdout_pattern!r}, "
                 f"stderr {stderr!r}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("mode", choices=["subdirectory", "fetchcontent", "package"])
    parser.add_argument("source", type=pathlib.Path)
    parser.add_argument("work", type=pathlib.Path)
    arguments = parser.parse_args()
    source, work = arguments.source.resolve(), arguments.work.resolve()
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)

    configure = ["cmake", "-S", source / "tests" / "consumers", "-B", work / "consumer",
                 "-DDAZEZIR_CONSUMER_MODE=" + arguments.mode]
    if arguments.mode == "subdirectory":
        configure.append(f"-DDAZEZIR_LOCATION={source}")
    elif arguments.mode == "fetchcontent":
        configure.append(f"-DDAZEZIR_LOCATION={archive_of_checkout(source, work)}")
    else:
        configure.append(f"-DCMAKE_PREFIX_PATH={installed_package(source, work)}")
    run(configure)
    run(["cmake", "--build", work / "consumer", "-j2"])

    bin_dir = work / "consumer"
    (work / "in.txt").write_text("2 3\n")
    (work / "right.txt").write_text("5\n")
    (work / "wrong.txt").write_text("6\n")
    for checker in ["checker", "checker_single"]:
        expect(bin_dir / checker, ["in.txt", "right.txt", "right.txt"], 0, stderr="ok the sum is 5\n", cwd=work)
        expect(bin_dir / checker, ["in.txt", "wrong.txt", "right.txt"], 1,
               stderr="wrong answer expected 5, found 6\n", cwd=work)
    expect(bin_dir / "two_files", ["-double"], 0, r"4 ([1-9][0-9]?|100)\n")
    expect(bin_dir / "generator", [], 0, "the consumer's generator\n")
    print(f"consumer ({arguments.mode}): ok")


if __name__ == "__main__":
    main()
