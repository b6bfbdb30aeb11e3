#!/usr/bin/env bash
# Determinism build matrix: builds the one-file programs from dist/dazezir.h with every compiler, language
# standard, optimisation level and word size, runs every build on the same command lines and inputs, and
# checks that all builds print the same bytes and end with the same exit code.
#
# Usage: tools/build_matrix.sh [--quick] [--jobs N]
#   (default)  g++ and clang++, C++11 C++14 C++17 C++20 C++23, -O0 and -O2, 64-bit and -m32: 40 builds
#   --quick    3 builds for CI: g++ C++11 -O0, clang++ C++20 -O2, g++ C++17 -O2 -m32
#   --jobs N   compilations and runs at once (default: the number of cores)
#
# Programs: generator/main.cpp always; examples/checker.cpp, examples/validator.cpp,
# examples/interactor.cpp and examples/generator.cpp (as "toolkit") when they exist (an absent one is
# reported as skipped). Each is compiled alone,
# "-I dist" and nothing to link, with -Wall -Wextra -Werror: a warning is a build failure.
#
# Inputs of the examples are made in build-matrix/inputs/ by the reference generator, so nothing is kept in
# the repository (make_inputs below lists them):
#   test-*      generator tests ("10 5", "0 0", "1000 300 -seed 17");
#   bad-*       test-10-5 spoiled one way each (CRLF, no final line feed, extra blanks, a leading zero...);
#   out-*       small contestant outputs: numbers, reals, words, empty, odd bytes, a 100000-byte token...
# The validator runs as "validator < FILE" on every file, and again with --testset, --group and
# --testOverviewLogFileName; the checker as "checker in out ans" with every out-* and test-10-5 as the
# output against out-number as the answer, and every out-* as the answer, plus result-file, usage and
# missing-file runs; the interactor as "interactor in tout < out-*" on two tests, plus result-file and usage
# runs. Inputs are named on the command line as in/NAME (a link in the run's folder).
#
# Each run starts in an empty folder of its own, with the program name as argv[0] and a CPU-time limit.
# Everything it leaves there (stdout, stderr, exit-code, and any file it wrote: result file, test-output
# file, overview log) must equal, byte for byte, what the reference build (the first build of the matrix
# that compiled) left. A run killed by a signal is a failure even when every build agrees. The runs of the
# reference builds and of the builds that differ stay in build-matrix/runs/BUILD/CASE/ for inspection.
#
# Exit code: 0 when every build compiled and agreed, 1 on a build failure or a difference, 2 when the
# matrix could not be set up (missing compiler, no 32-bit support, stale dist/dazezir.h).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

quick=false
parallel=$(nproc 2>/dev/null || echo 2)
while [ $# -gt 0 ]; do
  case "$1" in
    --quick) quick=true ;;
    --jobs)
      [ $# -ge 2 ] || { echo "--jobs needs a number" >&2; exit 2; }
      parallel=$2
      shift
      ;;
    -h | --help)
      sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'
      exit 0
      ;;
    *) echo "unknown argument: $1 (see --help)" >&2; exit 2 ;;
  esac
  shift
done
case "$parallel" in '' | *[!0-9]* | 0) echo "--jobs needs a positive number" >&2; exit 2 ;; esac

# CPU seconds a single run may take; the largest run needs a small fraction of a second.
run_cpu_limit=20
work=$root/build-matrix
started=$SECONDS

setup_error() {
  echo "build_matrix: $*" >&2
  exit 2
}

# ---- the builds --------------------------------------------------------------------------------------------

# One build per line: compiler, standard year, optimisation level, word size. The first is the reference.
if $quick; then
  builds=("g++ 11 O0 64" "clang++ 20 O2 64" "g++ 17 O2 32")
else
  builds=()
  for compiler in g++ clang++; do
    for bits in 64 32; do
      for year in 11 14 17 20 23; do
        for level in O0 O2; do
          builds+=("$compiler $year $level $bits")
        done
      done
    done
  done
fi

programs=(generator)
sources=(generator/main.cpp)
absent=()
for role in checker validator interactor; do
  if [ -f "examples/$role.cpp" ]; then
    programs+=("$role")
    sources+=("examples/$role.cpp")
  else
    absent+=("examples/$role.cpp")
  fi
done
# The generator toolkit's example: a problem's generator that uses every kind of draw, tree and graph.
if [ -f examples/generator.cpp ]; then
  programs+=(toolkit)
  sources+=(examples/generator.cpp)
else
  absent+=(examples/generator.cpp)
fi

python3 tools/make_single_header.py --check >/dev/null 2>&1 ||
  setup_error "dist/dazezir.h is not current: run python3 tools/make_single_header.py"

needed_compilers=$(printf '%s\n' "${builds[@]}" | awk '{print $1}' | sort -u)
for compiler in $needed_compilers; do
  command -v "$compiler" >/dev/null || setup_error "$compiler not found (tools/install_deps.sh installs it)"
done

probe_dir=$(mktemp -d)
trap 'rm -rf "$probe_dir"' EXIT

# The -std= spelling a compiler accepts for a standard year (older compilers know C++23 only as c++2b).
declare -A standard_flag=()
for line in "${builds[@]}"; do
  read -r compiler year _ _ <<<"$line"
  [ -z "${standard_flag[$compiler $year]:-}" ] || continue
  case "$year" in
    20) spellings="c++20 c++2a" ;;
    23) spellings="c++23 c++2b" ;;
    *) spellings="c++$year" ;;
  esac
  for spelling in $spellings; do
    if echo 'int main() { return 0; }' | "$compiler" -std="$spelling" -x c++ -fsyntax-only - 2>/dev/null; then
      standard_flag[$compiler $year]=$spelling
      break
    fi
  done
  [ -n "${standard_flag[$compiler $year]:-}" ] || setup_error "$compiler accepts none of: -std=${spellings// /, -std=}"
done

# Whether a compiler builds and links a small 32-bit C++ program.
m32_works() {
  printf '#include <cstdio>\n#include <string>\n#include <vector>\nint main() { std::vector<std::string> v(1);'`
         `' std::printf("%%d\\n", int(sizeof(void*))); return int(v.size()) - 1; }\n' >"$probe_dir/probe.cpp"
  "$1" -m32 "$probe_dir/probe.cpp" -o "$probe_dir/probe" >"$probe_dir/probe.log" 2>&1 &&
    [ "$("$probe_dir/probe")" = 4 ]
}

# 32-bit builds need Debian's g++-multilib (clang -m32 uses the same files); install it when missing.
m32_compilers=$(printf '%s\n' "${builds[@]}" | awk '$4 == 32 {print $1}' | sort -u)
for compiler in $m32_compilers; do
  m32_works "$compiler" && continue
  if ! dpkg -s g++-multilib >/dev/null 2>&1; then
    [ "$(id -u)" -eq 0 ] ||
      setup_error "$compiler -m32 needs g++-multilib: run as root or apt-get install g++-multilib"
    echo "installing g++-multilib for the 32-bit builds"
    if ! apt-cache policy g++-multilib 2>/dev/null | grep -q 'Candidate: [0-9]'; then
      apt-get update -qq
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq g++-multilib </dev/null >/dev/null
  fi
  m32_works "$compiler" || {
    cat "$probe_dir/probe.log" >&2
    setup_error "$compiler -m32 cannot build a 32-bit program even with g++-multilib installed"
  }
done

# Folder name and table label of a build.
build_name() {
  local compiler year level bits
  read -r compiler year level bits <<<"$1"
  echo "${compiler}_c++${year}_${level}_${bits}"
}
build_label() {
  local compiler year level bits
  read -r compiler year level bits <<<"$1"
  local label="$compiler -std=${standard_flag[$compiler $year]} -$level"
  [ "$bits" = 32 ] && label+=" -m32"
  echo "$label"
}

# The builds by position: folder name, table label and word size.
build_names=()
build_labels=()
build_bits=()
for spec in "${builds[@]}"; do
  build_names+=("$(build_name "$spec")")
  build_labels+=("$(build_label "$spec")")
  build_bits+=("${spec##* }")
done

# Runs a command in the background, at most $parallel at once.
pool() {
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do
    wait -n || true
  done
  "$@" &
}

compile() {
  local spec=$1 program=$2 source=$3 compiler year level bits
  read -r compiler year level bits <<<"$spec"
  local name
  name=$(build_name "$spec")
  local flags=(-std="${standard_flag[$compiler $year]}" "-$level" -Wall -Wextra -Werror -I dist)
  [ "$bits" = 32 ] && flags+=(-m32)
  if ! "$compiler" "${flags[@]}" "$source" -o "$work/bin/$name/$program" >"$work/logs/$name.$program.log" 2>&1
  then
    rm -f "$work/bin/$name/$program"
  fi
}

setup_at=$SECONDS
rm -rf "$work"
mkdir -p "$work/bin" "$work/logs" "$work/inputs" "$work/runs"
echo "build matrix: ${#builds[@]} builds of ${programs[*]}, $parallel at once, in ${work#"$root"/}/"
for file in "${absent[@]}"; do
  echo "skipped: $file is absent"
done

for spec in "${builds[@]}"; do
  mkdir -p "$work/bin/$(build_name "$spec")"
  for index in "${!programs[@]}"; do
    pool compile "$spec" "${programs[index]}" "${sources[index]}"
  done
done
wait
built_at=$SECONDS

# The reference build of a program for the cases of a word size ("any", 32 or 64): the first build of that
# word size that compiled it.
declare -A reference=()
for program in "${programs[@]}"; do
  for bits in any 32 64; do
    for build in "${!builds[@]}"; do
      if [ -x "$work/bin/${build_names[build]}/$program" ] && [[ $bits == any || $bits == "${build_bits[build]}" ]]
      then
        reference[$program $bits]=${build_names[build]}
        break
      fi
    done
  done
done

# ---- the cases ---------------------------------------------------------------------------------------------

# Case i: program, standard input (a file under in/ or /dev/null), the arguments (shell-quoted) and the word
# size of the builds that run it ("any", or 32 while only_bits is set).
case_program=()
case_stdin=()
case_args=()
case_bits=()
only_bits=any
add_case() {
  case_program+=("$1")
  case_bits+=("$only_bits")
  case_stdin+=("$2")
  if [ $# -gt 2 ]; then
    case_args+=("$(printf '%q ' "${@:3}")")
  else
    case_args+=("")
  fi
}
case_label() {
  local label="${case_program[$1]} ${case_args[$1]}"
  label=${label% }
  [ "${case_stdin[$1]}" = /dev/null ] || label+=" < ${case_stdin[$1]}"
  echo "$label"
}

# Generator: the command lines whose outputs are pinned by the end-to-end tests, the failing ones, a large
# one, and bounds, options and bytes that stress the argument conversion, the seeding and the option parser.
gen() { add_case generator /dev/null "$@"; }
gen 10 5
gen 10 5 extra
gen 0 0
gen 1 1
gen 2 2
gen 3 0
gen 3 5
gen 5 -1
gen 0 -2
gen 100000 50000 -seed 3
gen
gen 5
gen 4294967306 4294967301
gen 99999999999999999999 -99999999999999999999
gen -2147483648 -2147483648
gen " 12" "+7xyz" "" "-"
gen $'\t20\n' 10 $'\xe9\x61\xff' $'\x01\x7f\x80'
gen 30 20 -seed 7 --mode=fast -v -k10 -x -5 -a==b --=5 -- $'-\xe9'
gen 50 25 -n 1e9 --size=-0 -ab $'\xd0\xb6'
# The toolkit generator: every kind of network, weights on both sides of the loop limit, huge 64-bit
# lengths, many parcels, and its failures.
if [[ " ${programs[*]} " == *" toolkit "* ]]; then
  for kind in random sparse tree path star caterpillar binary weighted dag bipartite; do
    add_case toolkit /dev/null -n 40 -m 120 -q 10 -kind "$kind" -weight 3
  done
  add_case toolkit /dev/null -n 700 -m 244650 -q 500 -kind random -parcels 1e18 -max-length 9e18
  add_case toolkit /dev/null -n 20000 -m 40000 -q 1000 -kind random -weight -1000000
  add_case toolkit /dev/null -n 5000 -kind weighted -weight 2147483647 -q 5 -hide false
  add_case toolkit /dev/null -n 5 -kindd tree
  add_case toolkit /dev/null -n 5 -m 11
fi
# Only where the count passes the record vector's max_size() (2^28 records in 32 bits): the generator must
# fail in order, not abort. A 64-bit build would go on to write gigabytes.
only_bits=32
gen 400000000 300000000
only_bits=any

make_inputs() {
  local generator=$1 in=$work/inputs
  # A failing generator is reported with its own runs; the examples then get what it printed.
  "$generator" 10 5 >"$in/test-10-5" || true
  "$generator" 0 0 >"$in/test-0-0" || true
  "$generator" 1000 300 -seed 17 >"$in/test-1000-300" || true
  # Each spoils test-10-5 one way; a validator must reject all of them.
  sed 's/$/\r/' "$in/test-10-5" >"$in/bad-crlf"
  head -c -1 "$in/test-10-5" >"$in/bad-no-final-newline"
  { cat "$in/test-10-5"; echo; } >"$in/bad-extra-blank-line"
  sed '1s/$/ /' "$in/test-10-5" >"$in/bad-trailing-space"
  sed '1s/ /  /' "$in/test-10-5" >"$in/bad-double-space"
  sed '1s/^/0/' "$in/test-10-5" >"$in/bad-leading-zero"
  sed '1s/^/+/' "$in/test-10-5" >"$in/bad-plus-sign"
  sed '$d' "$in/test-10-5" >"$in/bad-missing-record"
  sed '1s/^[0-9]*/99999999999999999999/' "$in/test-10-5" >"$in/bad-huge-count"
  printf -- '-1 5\n' >"$in/bad-negative-count"
  : >"$in/bad-empty"
  # Contestant outputs (and, for the checker, jury answers).
  printf '7\n' >"$in/out-number"
  printf '1 2 3\n' >"$in/out-numbers"
  printf -- '-2147483649 -9223372036854775808 18446744073709551616\n' >"$in/out-big-numbers"
  printf '3.14159 -2.5e10 1e-300 0.1000000000000000055511 nan inf\n' >"$in/out-reals"
  printf 'hello world\n' >"$in/out-words"
  printf '7\r\n' >"$in/out-crlf"
  printf ' \n\n\t7  \n\n' >"$in/out-blanks"
  printf '\377\376\000\0017\v\n' >"$in/out-odd-bytes"
  { head -c 100000 /dev/zero | tr '\0' 7; echo; } >"$in/out-long-token"
  : >"$in/out-empty"
}

# The names of the inputs that start with $1, in name order.
inputs_of() {
  local path
  for path in "$work/inputs/$1"*; do
    [ ! -e "$path" ] || echo "${path##*/}"
  done
}

add_example_cases() {
  local file
  if [ -n "${reference[validator any]:-}" ]; then
    for file in $(inputs_of ''); do
      add_case validator "in/$file"
      add_case validator "in/$file" --testset matrix --group g1 --testOverviewLogFileName overview.log
    done
    add_case validator in/test-10-5 --testset
  fi
  if [ -n "${reference[checker any]:-}" ]; then
    for file in $(inputs_of out-) test-10-5; do
      add_case checker /dev/null in/test-10-5 "in/$file" in/out-number
    done
    for file in $(inputs_of out-); do
      [ "$file" = out-number ] || add_case checker /dev/null in/test-10-5 in/out-number "in/$file"
    done
    add_case checker /dev/null in/test-0-0 in/out-number in/out-number
    add_case checker /dev/null in/bad-empty in/out-number in/out-number
    add_case checker /dev/null in/test-10-5 in/out-number in/out-number result.txt
    add_case checker /dev/null in/test-10-5 in/out-words in/out-number result.xml -appes
    add_case checker /dev/null in/test-10-5 in/out-number in/out-number result.txt -other
    add_case checker /dev/null in/test-10-5 in/no-such-file in/out-number
    add_case checker /dev/null in/test-10-5
    add_case checker /dev/null --help
  fi
  if [ -n "${reference[interactor any]:-}" ]; then
    for test in test-10-5 test-0-0; do
      for file in $(inputs_of out-); do
        add_case interactor "in/$file" "in/$test" tout
      done
    done
    add_case interactor in/out-number in/test-10-5 tout in/out-number result.txt
    add_case interactor in/out-words in/test-10-5 tout in/out-number result.xml -APPES
    add_case interactor in/out-number in/test-10-5 no-such-folder/tout
    add_case interactor in/out-number in/test-10-5
  fi
}

if [ ${#programs[@]} -gt 1 ]; then
  if [ -n "${reference[generator any]:-}" ]; then
    make_inputs "$work/bin/${reference[generator any]}/generator"
    add_example_cases
  else
    echo "no generator build compiled: the examples cannot be given their inputs" >&2
  fi
fi

# ---- the runs ----------------------------------------------------------------------------------------------

# Runs every case of one build, each in runs/BUILD/CASE/ with the inputs linked as in/.
run_build() {
  local build=$1 index dir binary status
  local -a arguments
  for index in "${!case_program[@]}"; do
    binary=$work/bin/${build_names[build]}/${case_program[index]}
    [ -x "$binary" ] || continue
    [[ ${case_bits[index]} == any || ${case_bits[index]} == "${build_bits[build]}" ]] || continue
    dir=$work/runs/${build_names[build]}/$index
    mkdir -p "$dir"
    ln -s "$work/inputs" "$dir/in"
    eval "arguments=(${case_args[index]})"
    # The braces' 2>/dev/null keeps the shell's own notice of a killed run ("Aborted") off the report.
    {
      (
        cd "$dir"
        ulimit -t "$run_cpu_limit"
        exec -a "${case_program[index]}" "$binary" "${arguments[@]}" <"${case_stdin[index]}" >stdout 2>stderr
      ) && status=0 || status=$?
    } 2>/dev/null
    echo "$status" >"$dir/exit-code"
  done
}

for build in "${!builds[@]}"; do
  pool run_build "$build"
done
wait
ran_at=$SECONDS

# ---- the comparison ----------------------------------------------------------------------------------------

problems=()

# The cases (folder numbers) in which the run folders of two builds differ, by one recursive diff.
differing_cases() {
  local line dir rest
  diff -rq --no-dereference "$1" "$2" 2>&1 | while IFS= read -r line; do
    for dir in "$1" "$2"; do
      case "$line" in
        "Only in $dir: "*) echo "${line#"Only in $dir: "}" ;;
        *"$dir/"*)
          rest=${line#*"$dir/"}
          echo "${rest%%[/:]*}"
          ;;
      esac
    done
  done | sort -un
}

# One line of a file, cut to 60 characters, control bytes and non-ASCII bytes made visible.
show_line() {
  sed -n "$2{p;q}" "$1" | head -c 60 | cat -v | tr -d '\n'
}

# Says how the run folder $2 differs from the reference run folder $1, one line per file.
describe_difference() {
  local expected=$1 actual=$2 file detail line
  while IFS= read -r file; do
    [ "$file" = in ] && continue
    if [ ! -e "$expected/$file" ]; then
      echo "wrote $file, which the reference did not"
    elif [ ! -e "$actual/$file" ]; then
      echo "did not write $file"
    elif [ "$file" = exit-code ]; then
      cmp -s "$expected/$file" "$actual/$file" ||
        echo "exit code $(cat "$actual/$file"), reference $(cat "$expected/$file")"
    elif ! detail=$(cmp "$expected/$file" "$actual/$file" 2>&1); then
      case "$detail" in
        *"differ: "*)
          detail=${detail##*differ: }
          line=${detail##*line }
          echo "$file differs at $detail: '$(show_line "$actual/$file" "$line")'," \
            "reference '$(show_line "$expected/$file" "$line")'"
          ;;
        *EOF*)
          line=1
          [[ $detail =~ line\ ([0-9]+) ]] && line=${BASH_REMATCH[1]}
          echo "$file is $(wc -c <"$actual/$file") bytes, reference $(wc -c <"$expected/$file"), one the start of" \
            "the other; line $line: '$(show_line "$actual/$file" "$line")'," \
            "reference '$(show_line "$expected/$file" "$line")'"
          ;;
        *) echo "$file: $detail" ;;
      esac
    fi
  done < <( (cd "$expected" && find . -mindepth 1 -printf '%P\n'; cd "$actual" && find . -mindepth 1 -printf '%P\n') |
           sort -u)
}

label_of() {
  local build
  for build in "${!builds[@]}"; do
    [ "${build_names[build]}" != "$1" ] || echo "${build_labels[build]}"
  done
}

# A reference run killed by a signal (the CPU limit included) is a failure even if every build agrees.
for index in "${!case_program[@]}"; do
  ref=${reference[${case_program[index]} ${case_bits[index]}]:-}
  [ -n "$ref" ] || continue
  code=$(cat "$work/runs/$ref/$index/exit-code")
  if [ "$code" -ge 128 ]; then
    problem="$(label_of "$ref"): $(case_label "$index"): killed by signal $((code - 128))"
    case "$code" in 137 | 152) problem+=" (perhaps the CPU-time limit of $run_cpu_limit s)" ;; esac
    [ ! -s "$work/runs/$ref/$index/stderr" ] ||
      problem+=", stderr: $(head -c 300 "$work/runs/$ref/$index/stderr" | cat -v | tr '\n' ' ')"
    problems+=("$problem")
  fi
done

# At most this many differing runs are described for one build and program; the rest are counted.
shown_per_cell=5
declare -A cell=()
declare -A runs_per_build=()
declare -A differs=()
declare -A diffed=()
for build in "${!builds[@]}"; do
  name=${build_names[build]}
  build_differs=false
  for program in "${programs[@]}"; do
    if [ ! -x "$work/bin/$name/$program" ]; then
      cell[$name $program]="BUILD FAILED"
      problems+=("${build_labels[build]}: $program does not compile:
$(head -n 12 "$work/logs/$name.$program.log" | sed 's/^/    /')")
      continue
    fi
    runs=0
    differing=0
    for index in "${!case_program[@]}"; do
      [ "${case_program[index]}" = "$program" ] || continue
      [[ ${case_bits[index]} == any || ${case_bits[index]} == "${build_bits[build]}" ]] || continue
      runs=$((runs + 1))
      ref=${reference[$program ${case_bits[index]}]}
      [ "$ref" != "$name" ] || continue
      if [ -z "${diffed[$ref $name]:-}" ]; then
        diffed[$ref $name]=1
        for differing_index in $(differing_cases "$work/runs/$ref" "$work/runs/$name"); do
          differs[$ref $name $differing_index]=1
        done
      fi
      [ -n "${differs[$ref $name $index]:-}" ] || continue
      differing=$((differing + 1))
      build_differs=true
      if [ "$differing" -le "$shown_per_cell" ]; then
        problems+=("${build_labels[build]}: $(case_label "$index") (reference: $(label_of "$ref")):
$(describe_difference "$work/runs/$ref/$index" "$work/runs/$name/$index" | sed 's/^/    /')")
      fi
    done
    if [ "$differing" -gt "$shown_per_cell" ]; then
      problems+=("${build_labels[build]}: $program: $((differing - shown_per_cell)) more differing runs")
    fi
    runs_per_build[$program ${build_bits[build]}]=$runs
    if [ "${reference[$program any]}" = "$name" ]; then
      cell[$name $program]="reference"
    elif [ "$differing" -eq 0 ]; then
      cell[$name $program]="same"
    else
      cell[$name $program]="DIFFERS $differing/$runs"
    fi
  done
  # Keep the runs of references and of builds that differ, for inspection.
  if ! $build_differs && ! printf '%s\n' "${reference[@]}" | grep -qxF "$name"; then
    rm -rf "${work:?}/runs/$name"
  fi
done
compared_at=$SECONDS

# ---- the report --------------------------------------------------------------------------------------------

echo
row=$(printf '%-30s' build)
for program in "${programs[@]}"; do
  row+=$(printf ' %-14s' "$program")
done
echo "${row%"${row##*[! ]}"}"
for build in "${!builds[@]}"; do
  row=$(printf '%-30s' "${build_labels[build]}")
  for program in "${programs[@]}"; do
    row+=$(printf ' %-14s' "${cell[${build_names[build]} $program]}")
  done
  echo "${row%"${row##*[! ]}"}"
done
echo
for program in "${programs[@]}"; do
  line="$program: ${runs_per_build[$program 64]:-?} runs per 64-bit build"
  if [ -n "${runs_per_build[$program 32]:-}" ] && [ "${runs_per_build[$program 32]}" != "${runs_per_build[$program 64]:-}" ]
  then
    line+=", ${runs_per_build[$program 32]} per 32-bit build"
  fi
  echo "$line"
done
echo "time: $((setup_at - started)) s to set up, $((built_at - setup_at)) s to build, $((ran_at - built_at)) s to run," \
  "$((compared_at - ran_at)) s to compare, $((SECONDS - started)) s in all"

if [ ${#problems[@]} -gt 0 ]; then
  echo
  echo "FAILED: ${#problems[@]} problem(s); the runs are kept in ${work#"$root"/}/runs/:" >&2
  for problem in "${problems[@]}"; do
    echo "  $problem" >&2
  done
  exit 1
fi
echo "all builds compiled warning-free and agreed byte for byte"
