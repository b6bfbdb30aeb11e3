#!/usr/bin/env bash
# Builds the framework, the generator, the examples and all tests, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_deps.sh
cmake -S . -B build -G Ninja -DDAZEZIR_WERROR=ON
cmake --build build
ctest --test-dir build --output-on-failure -j2
