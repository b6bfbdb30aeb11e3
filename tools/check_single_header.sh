#!/usr/bin/env bash
# Checks the single-file form: it is current, and one-file programs built from it alone compile warning-free
# with g++ and clang as C++11 and C++20: the generator (which must behave like the modular build) in full,
# the examples and the standard checkers through the compilers' front ends, where their warnings arise.
set -euo pipefail
cd "$(dirname "$0")/.."
python3 tools/make_single_header.py --check

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jobs=$(nproc 2>/dev/null || echo 2)
expected=$(./build/generator 10 5)
for compiler in g++ clang++; do
  for standard in c++11 c++20; do
    flags=(-std="$standard" -O2 -Wall -Wextra -Werror -I dist)
    "$compiler" "${flags[@]}" generator/main.cpp -o "$work/generator"
    actual=$("$work/generator" 10 5)
    if [ "$actual" != "$expected" ]; then
      echo "the generator built from dist/dazezir.h with $compiler -std=$standard prints another test" >&2
      exit 1
    fi
    printf '%s\0' examples/*.cpp checkers/*.cpp | xargs -0 -n 1 -P "$jobs" "$compiler" "${flags[@]}" -fsyntax-only
    echo "single file: $compiler -std=$standard ok"
  done
done
