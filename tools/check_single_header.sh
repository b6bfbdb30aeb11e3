#!/usr/bin/env bash
# Checks the single-file form: it is current, and one-file programs built from it alone (the generator and
# the examples) compile warning-free with g++ and clang as C++11 and C++20; the generator behaves like the
# modular build.
set -euo pipefail
cd "$(dirname "$0")/.."
python3 tools/make_single_header.py --check

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
expected=$(./build/generator 10 5)
for compiler in g++ clang++; do
  for standard in c++11 c++20; do
    "$compiler" -std="$standard" -O2 -Wall -Wextra -Werror -I dist generator/main.cpp -o "$work/generator"
    actual=$("$work/generator" 10 5)
    if [ "$actual" != "$expected" ]; then
      echo "the generator built from dist/dazezir.h with $compiler -std=$standard prints another test" >&2
      exit 1
    fi
    for example in examples/*.cpp; do
      "$compiler" -std="$standard" -O2 -Wall -Wextra -Werror -I dist "$example" -o "$work/example"
    done
    echo "single file: $compiler -std=$standard ok"
  done
done
