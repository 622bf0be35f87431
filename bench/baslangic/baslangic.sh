#!/usr/bin/env bash
# Time from process start to the first frame of the calculator's window, side
# by side with an empty 842 x 650 Qt Widgets window (the floor) and with that
# window showing one line of text, median of N runs each (default 15, the
# programs taking turns), under Xvfb (started here if no display is set).
# Beside it the processor time of all threads and the peak memory (VmHWM),
# both at the first frame. The ratios are to the floor, and in brackets to
# the window with text.
#
# A peer calculator, Debian's SpeedCrunch (Qt 5; installed here with apt-get
# when missing, for this benchmark only), cannot report its own first frame,
# so it and the calculator are also watched from outside through the X
# server (bench/katalog/pencere_izle): process start to their window mapped,
# and the peak memory then. All five take turns within each run.
#
#   bench/baslangic/baslangic.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-15}
bin=build/bin               # the programs' files; the timers themselves:
bench=$PWD/build/bench-bin

if ! command -v speedcrunch >/dev/null; then
  echo "installing speedcrunch (benchmark only)" >&2
  if [ "$(id -u)" -eq 0 ]; then apt-get install -y speedcrunch >/dev/null; else sudo apt-get install -y speedcrunch >/dev/null; fi
fi
[ -x "$bench/pencere_izle" ] || { echo "missing $bench/pencere_izle: cmake --build --preset default" >&2; exit 1; }

. bench/ekran.sh

sonuc=$(mktemp -d)
sonunda "rm -rf '$sonuc'"
# SpeedCrunch keeps its settings and history there: a fresh, private folder.
export XDG_CONFIG_HOME=$sonuc/ayar XDG_DATA_HOME=$sonuc/ayar XDG_CACHE_HOME=$sonuc/ayar
disari() { # program timed from outside to its window mapped: "map_ms kB"
  (cd "$bin" && "$bench/pencere_izle" 0,0,0 0 -- "$@" 2>/dev/null) | awk '{print $1, $3}'
}
disari ./orva >/dev/null || true # warm-up: SpeedCrunch's first start sets up its folders
disari speedcrunch >/dev/null || true
for _ in $(seq "$runs"); do
  for prog in ilk_kare_orva ilk_kare_bos ilk_kare_yazi; do
    start=$(date +%s%N)
    read -r end mem cpu < <(cd "$bin" && "$bench/$prog")
    echo "$(( (end - start) / 1000 )) $mem $cpu" >> "$sonuc/$prog"
  done
  # On a machine loaded far beyond its cores a watch may give up (20 s); the
  # run is left out of the median then, and said so.
  disari ./orva >> "$sonuc/disari_orva" || echo "a run of orva from outside failed" >&2
  disari speedcrunch >> "$sonuc/disari_speedcrunch" || echo "a run of SpeedCrunch failed" >&2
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
echo "from outside, process start to the window mapped, and peak memory then:"
for p in "orva disari_orva" "SpeedCrunch-$(dpkg-query -W -f='${Version}' speedcrunch 2>/dev/null) disari_speedcrunch"; do
  set -- $p
  awk -v n="$1" -v t="$(sutun "$2" 1)" -v m="$(sutun "$2" 2)" 'BEGIN {printf "%-28s %8.1f ms %8d kB\n", n, t, m}'
done
awk -v a="$(sutun disari_orva 1)" -v b="$(sutun disari_speedcrunch 1)" -v c="$(sutun disari_orva 2)" \
  -v d="$(sutun disari_speedcrunch 2)" 'BEGIN {printf "ratio to SpeedCrunch: wall %.2f, memory %.2f\n", a / b, c / d}'
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
