#!/usr/bin/env bash
# Machine instructions from process start to the first frame, for the
# calculator, the empty 842 x 650 window and that window with one line of
# text, counted by valgrind (callgrind):
# those of the main thread, which the first frame waits for, and those of all
# threads. Unlike times, the counts do not move when other work shares the
# machine, so they show what a change to the start-up saves.
#
#   bench/baslangic/komutlar.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=build/bin               # the programs' files; the timers themselves:
bench=$PWD/build/bench-bin

. bench/ekran.sh

dizin=$(mktemp -d)
sonunda "rm -rf '$dizin'"
declare -A ana
for prog in ilk_kare_orva ilk_kare_bos ilk_kare_yazi; do
  (cd "$bin" && valgrind -q --tool=callgrind --separate-threads=yes --child-silent-after-fork=yes \
     --callgrind-out-file="$dizin/$prog.out" "$bench/$prog" >/dev/null 2>&1)
  # Thread 1 is the main thread; a process forked by Qt (dbus-launch) is left out.
  ana[$prog]=$(sed -n 's/^summary: //p' "$dizin/$prog.out-01")
  hepsi=$(cat "$dizin/$prog.out"-* | sed -n 's/^summary: //p' | awk '{s += $1} END {print s}')
  awk -v n="$prog" -v a="${ana[$prog]}" -v h="$hepsi" \
    'BEGIN {printf "%-14s main thread %6.1f M instructions, all threads %6.1f M\n", n, a / 1e6, h / 1e6}'
done
awk -v a="${ana[ilk_kare_orva]}" -v b="${ana[ilk_kare_bos]}" -v c="${ana[ilk_kare_yazi]}" \
  'BEGIN {printf "ratio (main thread) %.2f to the empty window, %.2f to the one with text\n", a / b, a / c}'
