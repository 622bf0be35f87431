#!/usr/bin/env bash
# Start-up of the catalogue against a stand-alone PDF viewer: time from process
# start to the first page of "pdf/zedazir.pdf" painted, median of N runs each
# (default 15), in the same run, under Xvfb (started here if no display is
# set), with the peak resident memory (VmHWM) at that moment.
#
#   bench/katalog/katalog_bench.sh [runs]
#
# How "first page painted" is detected:
# - katalog, from inside (ilk_sayfa_katalog): the catalogue started exactly as
#   its main does, with an event filter on the document view's viewport that
#   prints the time of the first paint after the document is ready and the
#   background renderer has delivered page 1 (the view's earlier paints show an
#   empty page). The script takes the time just before starting the process.
# - both programs, from outside (pencere_izle): the watcher starts the program,
#   waits for the X MapNotify of the process's first top-level window
#   (_NET_WM_PID), then reads the window's pixels every 2 ms until at least
#   1500 of them have the data sheet's header rule colour RGB(255, 203, 5),
#   a colour that neither program's own controls show in that amount (the
#   catalogue's logo has about 150 such pixels). Window-map time and
#   page time are both reported; they measure katalog and qpdfview alike.
#
# The stand-alone viewer is Debian's qpdfview, used by this benchmark only; the
# script installs it with apt-get when it is missing. It runs with a private,
# warmed-up configuration folder so that no earlier session is restored.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-15}
bin=build/bin               # the programs and their files; the timers:
bench=$PWD/build/bench-bin
belge=pdf/zedazir.pdf
renk=255,203,5
esik=1500

for p in "$bench/ilk_sayfa_katalog" "$bench/pencere_izle" "$bin/katalog"; do
  [ -x "$p" ] || { echo "missing $p: cmake --build --preset default" >&2; exit 1; }
done
[ -f "$bin/$belge" ] || { echo "missing $bin/$belge: cmake --build --preset default" >&2; exit 1; }

if ! command -v qpdfview >/dev/null; then
  echo "installing qpdfview (benchmark only)" >&2
  if [ "$(id -u)" -eq 0 ]; then apt-get install -y qpdfview >/dev/null; else sudo apt-get install -y qpdfview >/dev/null; fi
fi

. bench/ekran.sh

ayarlar=$(mktemp -d)
sonunda "rm -rf '$ayarlar'"
export XDG_CONFIG_HOME=$ayarlar XDG_DATA_HOME=$ayarlar XDG_CACHE_HOME=$ayarlar
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$ayarlar}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2 ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2)}'; }

icerden() { # the catalogue timed from inside: lines "ms kB"
  for _ in $(seq "$runs"); do
    local start end mem
    start=$(date +%s%N)
    read -r end mem _ < <(cd "$bin" && "$bench/ilk_sayfa_katalog" 2>/dev/null)
    awk -v a="$start" -v b="$end" -v m="$mem" 'BEGIN {printf "%.1f %d\n", (b - a) / 1e6, m}'
  done
}

distan() { # program and arguments timed from outside: lines "map_ms page_ms kB"
  for _ in $(seq "$runs"); do
    (cd "$bin" && "$bench/pencere_izle" "$renk" "$esik" -- "$@" 2>/dev/null)
  done
}

# One warm-up run of each: file cache, font cache, the viewer's first-run set-up.
(cd "$bin" && "$bench/ilk_sayfa_katalog" >/dev/null 2>&1) || true
(cd "$bin" && "$bench/pencere_izle" "$renk" "$esik" -- ./katalog >/dev/null 2>&1) || true
(cd "$bin" && "$bench/pencere_izle" "$renk" "$esik" -- qpdfview "$belge" >/dev/null 2>&1) || true

ic=$(icerden)
kd=$(distan ./katalog)
qd=$(distan qpdfview "$belge")

echo "median of $runs runs, process start to the first page of $belge painted; peak memory then"
printf '%-40s %12s %12s %10s\n' "" "window map" "first page" "peak"
satir() { # name data map_col page_col mem_col
  local m p k
  m=$( [ "$3" = - ] && echo - || echo "$2" | awk -v c="$3" '{print $c}' | median)
  p=$(echo "$2" | awk -v c="$4" '{print $c}' | median)
  k=$(echo "$2" | awk -v c="$5" '{print $c}' | median)
  if [ "$m" = - ]; then
    printf '%-40s %12s %9.1f ms %7.1f MB\n' "$1" "-" "$p" "$(awk -v k="$k" 'BEGIN {print k / 1024}')"
  else
    printf '%-40s %9.1f ms %9.1f ms %7.1f MB\n' "$1" "$m" "$p" "$(awk -v k="$k" 'BEGIN {print k / 1024}')"
  fi
  echo "$p" > "$ayarlar/$6"
}
satir "katalog (inside: first page paint)" "$ic" - 1 2 ic
satir "katalog (outside: pixels)" "$kd" 1 2 3 kd
satir "qpdfview $(dpkg-query -W -f='${Version}' qpdfview 2>/dev/null) (outside: pixels)" "$qd" 1 2 3 qd
awk -v a="$(cat "$ayarlar/kd")" -v b="$(cat "$ayarlar/qd")" 'BEGIN {printf "first page, katalog / qpdfview (both from outside): %.2f\n", a / b}'
