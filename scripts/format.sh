#!/usr/bin/env bash
# The house style (.clang-format) over every C++ file in the tree.
#   scripts/format.sh           rewrites the files
#   scripts/format.sh --check   changes nothing, fails on any file out of style
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror "${files[@]}"
  echo "format: ${#files[@]} files in the house style"
else
  clang-format -i "${files[@]}"
fi
