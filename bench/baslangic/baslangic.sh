#!/usr/bin/env bash
# Time from process start to the first frame of the calculator's window, side
# by side with an empty 842 x 650 Qt Widgets window, median of N runs each
# (default 15), under Xvfb (started here if no display is set). Peak memory
# (VmHWM at the first frame) beside it.
#
#   bench/baslangic/baslangic.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-15}
bin=build/bin               # the programs' files; the timers themselves:
bench=$PWD/build/bench-bin

if [ -z "${DISPLAY:-}" ]; then
  Xvfb :97 -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb' EXIT
  export DISPLAY=:97
  sleep 1
fi

measure() { # program -> lines "ms kB"
  local prog=$1
  for _ in $(seq "$runs"); do
    local start end mem
    start=$(date +%s%N)
    read -r end mem < <(cd "$bin" && "$bench/$prog")
    echo "$(( (end - start) / 1000 )) $mem"
  done
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2 ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2)}'; }

report() { # name program
  local data
  data=$(measure "$2")
  local t m
  t=$(echo "$data" | awk '{print $1}' | median)
  m=$(echo "$data" | awk '{print $2}' | median)
  awk -v n="$1" -v t="$t" -v m="$m" 'BEGIN {printf "%-28s %8.1f ms %8d kB\n", n, t / 1000, m}'
  echo "$t" > "/tmp/baslangic_$2"
}

echo "median of $runs runs: process start to first frame, peak memory"
report "orva" ilk_kare_orva
report "empty Qt window (floor)" ilk_kare_bos
awk -v a="$(cat /tmp/baslangic_ilk_kare_orva)" -v b="$(cat /tmp/baslangic_ilk_kare_bos)" 'BEGIN {printf "ratio %.2f\n", a / b}'
