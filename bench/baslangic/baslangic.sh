#!/usr/bin/env bash
# Time from process start to the first frame of the calculator's window, side
# by side with an empty 842 x 650 Qt Widgets window (the floor) and with that
# window showing one line of text, median of N runs each (default 15, the
# programs taking turns), under Xvfb (started here if no display is set).
# Beside it the processor time of all threads and the peak memory (VmHWM),
# both at the first frame. The ratios are to the floor, and in brackets to
# the window with text.
#
#   bench/baslangic/baslangic.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-15}
bin=build/bin               # the programs' files; the timers themselves:
bench=$PWD/build/bench-bin

. bench/ekran.sh

sonuc=$(mktemp -d)
sonunda "rm -rf '$sonuc'"
for _ in $(seq "$runs"); do
  for prog in ilk_kare_orva ilk_kare_bos ilk_kare_yazi; do
    start=$(date +%s%N)
    read -r end mem cpu < <(cd "$bin" && "$bench/$prog")
    echo "$(( (end - start) / 1000 )) $mem $cpu" >> "$sonuc/$prog"
  done
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2 ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2)}'; }
sutun() { awk -v s="$2" '{print $s}' "$sonuc/$1" | median; }

echo "median of $runs runs: process start to first frame, processor time, peak memory"
for p in "orva ilk_kare_orva" "empty-Qt-window(floor) ilk_kare_bos" "window-with-a-line-of-text ilk_kare_yazi"; do
  set -- $p
  awk -v n="$1" -v t="$(sutun "$2" 1)" -v c="$(sutun "$2" 3)" -v m="$(sutun "$2" 2)" \
    'BEGIN {printf "%-28s %8.1f ms %8.1f ms cpu %8d kB\n", n, t / 1000, c / 1000, m}'
done
oran() { awk -v a="$(sutun ilk_kare_orva "$1")" -v b="$(sutun ilk_kare_bos "$1")" -v c="$(sutun ilk_kare_yazi "$1")" \
  'BEGIN {printf "%.2f (%.2f)", a / b, a / c}'; }
echo "ratio: wall $(oran 1), cpu $(oran 3), memory $(oran 2)"
