#!/usr/bin/env bash
# Fuzzes the framework with AFL++: builds every harness of fuzz/harnesses/ with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs each for the given time from its seed corpus in fuzz/corpus/<harness>/,
# and prints per harness the run time, the executions and the crashes and hangs found. Exits non-zero when
# a crash or a hang was found (the inputs are kept under build-fuzz/findings/) or a fuzzer could not run.
#
#   fuzz/run.sh smoke           smoke run for CI: all 10 (about a minute on two cores, plus the build)
#   fuzz/run.sh patterns 600    one harness for ten minutes
#
# A verdict ends a run through exit() with its exit code: that is a normal end here. Only signals,
# sanitizer reports, failed harness checks (abort) and runs longer than the time limit are findings.
# Harnesses run side by side, one per core (DAZEZIR_FUZZ_JOBS sets another count); the build directory is
# build-fuzz/ (DAZEZIR_FUZZ_BUILD_DIR sets another). Works as root and without standard input; installs
# AFL++ and the build tools with apt-get when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${DAZEZIR_FUZZ_BUILD_DIR:-$root/build-fuzz}

# One execution may take this long (milliseconds) before it counts as a hang: an input is at most 1 MiB,
# and even under the sanitizers the framework reads that in a small fraction of it. The fuzzer runs such an
# input again with the longer limit before it keeps it, and this script once more alone (seconds).
timeout_ms=1000
export AFL_HANG_TMOUT=5000
rerun_limit=10

harnesses=()
for source in fuzz/harnesses/*.cpp; do
  harnesses+=("$(basename "$source" .cpp)")
done

usage() {
  echo "usage: fuzz/run.sh <harness|all> <seconds>, or fuzz/run.sh smoke (harnesses: ${harnesses[*]})" >&2
  exit 2
}

# The smoke run for continuous integration: every harness for ten seconds.
if [ $# -eq 1 ] && [ "$1" = smoke ]; then
  set -- all 10
fi
[ $# -eq 2 ] || usage
case $2 in '' | *[!0-9]*) usage ;; esac
[ "$2" -gt 0 ] || usage
seconds=$2
if [ "$1" = all ]; then
  selected=("${harnesses[@]}")
else
  [ -f "fuzz/harnesses/$1.cpp" ] || usage
  selected=("$1")
fi

# Tools: AFL++ (which brings its clang), CMake and Ninja.
bash tools/install_deps.sh base afl

# The first AFL++ compiler that builds a sanitized program here.
mkdir -p "$build/probe"
echo 'int main() { return 0; }' >"$build/probe/probe.cpp"
compiler=
for candidate in afl-clang-fast++ afl-clang-lto++ afl-g++-fast; do
  command -v "$candidate" >/dev/null || continue
  if AFL_QUIET=1 "$candidate" -fsanitize=address,undefined "$build/probe/probe.cpp" -o "$build/probe/probe" \
    >/dev/null 2>&1; then
    compiler=$candidate
    break
  fi
done
[ -n "$compiler" ] || { echo "fuzz/run.sh: no AFL++ compiler builds a sanitized program here" >&2; exit 1; }

echo "building the harnesses with $compiler in $build"
if [ ! -f "$build/CMakeCache.txt" ]; then
  AFL_QUIET=1 cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" -DDAZEZIR_BUILD_TESTS=OFF \
    -DDAZEZIR_SANITIZE=ON -DDAZEZIR_BUILD_FUZZERS=ON -DDAZEZIR_WERROR=ON >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log" >&2; exit 1; }
fi
# A harness that does not build is reported and skipped; the others still run.
mkdir -p "$build/logs"
buildable=()
result=0
for harness in "${selected[@]}"; do
  if AFL_QUIET=1 cmake --build "$build" --target "fuzz_$harness" >"$build/logs/$harness.build.log" 2>&1; then
    buildable+=("$harness")
  else
    echo "$harness: does not build (log: $build/logs/$harness.build.log)" >&2
    grep -m 5 -E 'error|undefined reference' "$build/logs/$harness.build.log" | sed 's/^/  /' >&2 || true
    result=1
  fi
done

# abort_on_error turns every sanitizer report into a signal the fuzzer sees; the limits turn unbounded
# growth into a report instead of a machine out of memory.
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0:allocator_may_return_null=0:max_allocation_size_mb=1024:hard_rss_limit_mb=2048
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:symbolize=0:print_stacktrace=0
export AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_UI=1 AFL_TRY_AFFINITY=1

# Fuzzes one harness; writes its summary line to logs/<harness>.summary and the status (0 clean, 1 findings
# or failure) to logs/<harness>.status.
fuzz_one() {
  local harness=$1
  local binary=$build/fuzz/fuzz_$harness
  local out=$build/out/$harness
  local scratch=$build/scratch/$harness
  local log=$build/logs/$harness.log
  local summary=$build/logs/$harness.summary
  local status=$build/logs/$harness.status
  rm -rf "$out"
  mkdir -p "$build/out" "$scratch"
  local dictionary=()
  if [ -f "fuzz/dict/$harness.dict" ]; then
    dictionary=(-x "fuzz/dict/$harness.dict")
  fi
  local started=$SECONDS
  afl-fuzz -i "fuzz/corpus/$harness" -o "$out" -V "$seconds" -t "$timeout_ms" -m none "${dictionary[@]}" \
    -- "$binary" "$scratch" </dev/null >"$log" 2>&1 || true
  local elapsed=$((SECONDS - started))

  local stats=$out/default/fuzzer_stats
  if [ ! -f "$stats" ]; then
    {
      echo "$harness: afl-fuzz did not run (log: $log)"
      tail -n 20 "$log" | sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g; s/\x1b(B//g'
    } >"$summary"
    echo 1 >"$status"
    return
  fi
  stat_value() { sed -n "s/^$1 *: *//p" "$stats" | head -n 1; }
  local executions crashes hangs
  executions=$(stat_value execs_done)
  crashes=$(stat_value saved_crashes)
  [ -n "$crashes" ] || crashes=$(stat_value unique_crashes)
  hangs=$(stat_value saved_hangs)
  [ -n "$hangs" ] || hangs=$(stat_value unique_hangs)
  # On a busy machine a run can stall past the limit now and then: a hang counts only when its input still
  # runs past $rerun_limit s when run again alone.
  local confirmed=0 input code
  for input in "$out"/default/hangs/id*; do
    [ -f "$input" ] || continue
    code=0
    timeout "$rerun_limit" "$binary" "$scratch" <"$input" >/dev/null 2>&1 || code=$?
    [ "$code" -ne 124 ] || confirmed=$((confirmed + 1))
  done
  local line="$harness: ${elapsed} s, $executions executions, $crashes crashes, $confirmed hangs"
  [ "$hangs" -eq "$confirmed" ] || line="$line ($((hangs - confirmed)) more did not hang when run again)"
  echo "$line" >"$summary"
  if [ "$crashes" -eq 0 ] && [ "$confirmed" -eq 0 ]; then
    echo 0 >"$status"
    return
  fi

  # Keep the inputs outside the output directory, which the next run clears, and show the first report.
  local kept
  kept=$build/findings/$harness-$(date +%Y%m%d-%H%M%S)
  mkdir -p "$kept/crashes" "$kept/hangs"
  cp "$out"/default/crashes/id* "$kept/crashes/" 2>/dev/null || true
  cp "$out"/default/hangs/id* "$kept/hangs/" 2>/dev/null || true
  {
    echo "  inputs kept in $kept"
    local first
    first=$(ls "$kept"/crashes/id* "$kept"/hangs/id* 2>/dev/null | head -n 1) || true
    echo "  first finding, run again ($binary $scratch < '$first'):"
    # The report up to its shadow-memory map; the subshell's own "Aborted" notice is dropped.
    (
      ASAN_OPTIONS=${ASAN_OPTIONS/symbolize=0/symbolize=1} UBSAN_OPTIONS=${UBSAN_OPTIONS/symbolize=0/symbolize=1} \
        timeout "$rerun_limit" "$binary" "$scratch" <"$first" 2>&1 || true
    ) 2>/dev/null | sed -n '1,/^Shadow bytes/p' | head -n 40 | sed 's/^/    /' || true
  } >>"$summary"
  echo 1 >"$status"
}

jobs=${DAZEZIR_FUZZ_JOBS:-$(nproc)}
[ "$jobs" -ge 1 ] || jobs=1
echo "fuzzing ${buildable[*]} for $seconds s each, $jobs at a time"
for harness in "${buildable[@]}"; do
  rm -f "$build/logs/$harness.summary" "$build/logs/$harness.status"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  fuzz_one "$harness" &
done
wait

for harness in "${buildable[@]}"; do
  cat "$build/logs/$harness.summary"
  [ "$(cat "$build/logs/$harness.status")" = 0 ] || result=1
done
if [ $result -ne 0 ]; then
  echo "fuzz/run.sh: findings or failures above" >&2
fi
exit $result
