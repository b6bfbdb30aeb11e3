#!/usr/bin/env bash
# Installs what is missing, builds the framework, the generator, the examples and all tests with warnings as
# errors, and runs every test. The screen gets a summary; the whole log is in build/test.log.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
mkdir -p build
log=build/test.log
: >"$log"

# Runs one step with its output in the log; on failure shows the end of the log and stops.
step() {
  local title=$1
  shift
  echo "== $title"
  if ! "$@" >>"$log" 2>&1; then
    echo "FAILED: $title; the end of $log:"
    tail -n 60 "$log"
    exit 1
  fi
}

step "configure" cmake -S . -B build -G Ninja -DDAZEZIR_WERROR=ON
step "build ($jobs jobs)" cmake --build build -j "$jobs"
echo "== test ($jobs jobs)"
status=0
ctest --test-dir build --output-on-failure -j "$jobs" >>"$log" 2>&1 || status=$?
# CTest's closing lines: the pass count and, when some failed, which.
sed -n '/tests passed/,$p' "$log"
if [ "$status" -ne 0 ]; then
  echo "the output of the failed tests is in $log"
fi
exit "$status"
