#!/usr/bin/env bash
# Checks that every C++ file outside dist/ is formatted by the committed .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.h' '*.cpp' ':!dist/*' | xargs clang-format --dry-run --Werror
echo "formatting ok"
