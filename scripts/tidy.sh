#!/usr/bin/env bash
# clang-tidy with the project's .clang-tidy over every source file of the
# default build (tests included); any finding fails. Needs the compile
# database, which the default preset writes.
#   scripts/tidy.sh [regex of files, default: all]
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/compile_commands.json ] || cmake --preset default >/dev/null
# Generated sources (moc, resources) are Qt's, not ours.
filtre=${1:-'^'"$PWD"'/(engine|components|calculator|catalogue|tools|tests|fuzz|bench)/.*\.cpp$'}
run-clang-tidy -quiet -p build -j "$(nproc)" "$filtre"
