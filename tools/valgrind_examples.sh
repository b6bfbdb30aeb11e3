#!/usr/bin/env bash
# Runs the example validator, checker and interactor under valgrind's memcheck on passing, failing and
# hostile inputs: builds them with g++ (-O1 -g) from dist/dazezir.h, as judges build them, and fails when a
# run has a memory error, loses memory (definitely or possibly lost) or ends with another exit code than its
# verdict gives. Prints one line per run and a summary. Installs valgrind when it is missing.
#
# "Still reachable" memory is expected after a verdict: the quit sequence ends the process with exit(),
# which does not unwind the stack, so the message texts held by the frames between the verdict call and
# exit() are never freed. Everything else (streams, readers and their buffers, the result file) is closed and
# freed on the way out.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install_deps.sh valgrind

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for example in validator checker interactor; do
  g++ -std=c++11 -O1 -g -Wall -Wextra -Werror -I dist -o "$work/$example" "examples/$example.cpp" &
done
g++ -std=c++11 -O1 -o "$work/contestant" tests/e2e/contestant_binary_search.cpp &
wait

failures=0
runs=0

# [input=FILE] [output=FILE] run NAME EXPECTED-EXIT PROGRAM ARGS...: one run under memcheck, with standard
# input from input (empty by default) and standard output to output.
run() {
  local name=$1 expected=$2
  shift 2
  local log="$work/$name.log" code=0
  valgrind --error-exitcode=99 --leak-check=full --show-leak-kinds=all --log-file="$log" "$@" \
    <"${input:-/dev/null}" >"${output:-$work/$name.out}" 2>"$work/$name.err" || code=$?
  local errors lost reachable status=ok
  errors=$(sed -n 's/.*ERROR SUMMARY: \([0-9,]*\) errors.*/\1/p' "$log" | tr -d ,)
  lost=$(sed -n 's/.*definitely lost: \([0-9,]*\) bytes.*/\1/p' "$log" | tr -d ,)
  reachable=$(sed -n 's/.*still reachable: \([0-9,]*\) bytes in \([0-9,]*\) blocks.*/\1 bytes in \2 blocks/p' "$log")
  runs=$((runs + 1))
  if [ "$code" -ne "$expected" ] || [ "${errors:-1}" != 0 ] || [ "${lost:-0}" != 0 ]; then
    status=FAILED
    failures=$((failures + 1))
  fi
  printf '%-6s %-25s exit %s (expected %s), errors %s, definitely lost %s bytes, still reachable %s\n' \
    "$status" "$name" "$code" "$expected" "${errors:-?}" "${lost:-0}" "${reachable:-0 bytes}"
  if [ "$status" = FAILED ]; then
    sed 's/^/    /' "$work/$name.err"
    grep -v '^==[0-9]*== *$' "$log" | sed 's/^/    /' | head -60
  fi
}

# file NAME TEXT: writes TEXT (printf format) to a file of the work directory and prints its path.
file() {
  printf "$2" >"$work/$1"
  echo "$work/$1"
}

# The validator: tests of the generator's form, a first line "n k" and then n records "x v" with one x.
test=$(file test.txt '3 5\n7 2\n7 9\n7 9\n')
input=$test run validator-accepted 0 "$work/validator"
input=$test run validator-with-log 0 "$work/validator" --testOverviewLogFileName "$work/log.txt"
input=$(file other-x.txt '3 5\n7 2\n8 9\n7 9\n') run validator-rejected 3 "$work/validator"
input=$(file extra-line.txt '3 5\n7 2\n7 9\n7 9\n\n') run validator-no-eof 3 "$work/validator"
input=$(file control.txt '3 5\n7 2\000\n7 \377\n') run validator-control-bytes 3 "$work/validator"

# The checker: every verdict, a result file in both forms, a usage failure and hostile output (binary
# garbage over more than one block, a token longer than the length limit).
answer=$(file ans.txt '9 2\n')
checker() { run "$1" "$2" "$work/checker" "$test" "$3" "${@:4}"; }
checker checker-accepted 0 "$(file ok.txt '9 2')" "$answer"
checker checker-wrong-answer 1 "$(file wa.txt '5 2')" "$answer"
checker checker-presentation 2 "$(file pe.txt '9')" "$answer"
checker checker-extra-output 2 "$(file extra.txt '9 2 1')" "$answer"
checker checker-points 7 "$(file points.txt '9 1')" "$answer"
checker checker-failure 3 "$work/ok.txt" "$work/missing.txt"
checker checker-result-file 1 "$work/wa.txt" "$answer" "$work/result.txt"
checker checker-result-xml 7 "$work/points.txt" "$answer" "$work/result.xml" -appes
run checker-usage 3 "$work/checker" "$test"
python3 -c "import random, sys; random.seed(7); sys.stdout.buffer.write(random.randbytes(2500000))" >"$work/garbage.txt"
checker checker-garbage 2 "$work/garbage.txt" "$answer"
head -c 34000000 /dev/zero | tr '\0' 7 >"$work/long-token.txt"
checker checker-long-token 2 "$work/long-token.txt" "$answer"

# The interactor: scripted guesses, then a real contestant on the other side of two pipes.
secret=$(file secret.txt '100 37\n')
input=$(file found.txt '50\n25\n37\n') run interactor-found 0 "$work/interactor" "$secret" "$work/tout.txt"
input=$(file zero.txt '50\n0\n') run interactor-out-of-range 1 "$work/interactor" "$secret" "$work/tout.txt"
run interactor-silent 2 "$work/interactor" "$secret" "$work/tout.txt"
# Each side opens the pipe the interactor reads first: a pipe's opening waits for its other end.
mkfifo "$work/to-interactor" "$work/to-contestant"
"$work/contestant" >"$work/to-interactor" <"$work/to-contestant" &
input=$work/to-interactor output=$work/to-contestant run interactor-contestant 0 "$work/interactor" "$secret" \
  "$work/tout.txt"
wait

echo "valgrind: $runs runs, $((runs - failures)) clean, $failures failed"
[ "$failures" -eq 0 ]
