#!/usr/bin/env bash
# The one place that installs packages: the tools that are missing on a fresh Debian machine, as root
# through apt-get (nothing when all are there).
# Usage: tools/install_deps.sh [GROUP...]
#   (none)     the build and test tools: g++, clang, CMake, Ninja, Python 3, clang-format, GoogleTest
#   multilib   32-bit builds (g++-multilib), for the build matrix
#   valgrind   valgrind, for tools/valgrind_examples.sh
#   afl        AFL++, for fuzz/run.sh
set -euo pipefail

missing=()
need() { # need CHECK PACKAGE: PACKAGE is missing when the shell test CHECK fails
  eval "$1" >/dev/null 2>&1 || missing+=("$2")
}
for group in "${@:-base}"; do
  case "$group" in
    base)
      need "command -v g++" g++
      need "command -v clang++" clang
      need "command -v cmake" cmake
      need "command -v ninja" ninja-build
      need "command -v python3" python3
      need "command -v clang-format" clang-format
      need "[ -f /usr/include/gtest/gtest.h ]" libgtest-dev
      ;;
    multilib) need "dpkg -s g++-multilib" g++-multilib ;;
    valgrind) need "command -v valgrind" valgrind ;;
    afl) need "command -v afl-fuzz" afl++ ;;
    *) echo "install_deps.sh: unknown group $group" >&2; exit 2 ;;
  esac
done

[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "run as root (or install these packages yourself): ${missing[*]}" >&2
  exit 1
fi
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" </dev/null >/dev/null
