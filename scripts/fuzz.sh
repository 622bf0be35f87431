#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan) and runs each for a
# bounded time on the committed seed corpus; new inputs go to a scratch
# folder, not into the repository. Any crash, hang, sanitizer report or
# uncaught exception fails the run and leaves the input in build-fuzz/.
#   scripts/fuzz.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
for t in sayi csv hesap; do
  work=$(mktemp -d)
  if [ "$t" = hesap ]; then
    # Seeds made here rather than committed: ZEDAZIR at 20 deg C over the air
    # table with a NUL in a viscosity, and with a 2 KB first line.
    { printf '\001\000''20\n1000\n\n200\n'
      sed 's/^22;1,1961;1,8303E-5/22;1,1961;1,8\x00303E-5/' data/havatur.csv; } >"$work/nul"
    { printf '\001\000''20\n1000\n\n200\n%2048s\r\n' ''; cat data/havatur.csv; } >"$work/uzun"
  fi
  echo "== fuzz_$t for ${seconds}s"
  # Absolute paths: the targets change their working directory.
  (cd build-fuzz && ./bin/fuzz_$t -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 "$work" "$PWD/../fuzz/korpus/$t" 2>&1 | tail -n 12)
  rm -rf "$work"
done
