#!/usr/bin/env bash
# Start-up of the catalogue against two stand-alone PDF viewers: time from process
# start to the first page of "pdf/zedazir.pdf" painted, median of N runs each
# (default 15), in the same run, under Xvfb (started here if no display is
# set), with the peak resident memory (VmHWM) at that moment.
#
#   bench/katalog/katalog_bench.sh [runs]
#   ORVA_KATALOG_BIN=<another build's bin folder> bench/katalog/katalog_bench.sh [runs]
#     (that build's katalog from outside only, e.g. an older one to compare)
#
# How "first page painted" is detected:
# - katalog, from inside (ilk_sayfa_katalog): the catalogue started exactly as
#   its main does, with an event filter on the document view's viewport that
#   prints the time of the first paint after the document is ready and the
#   background renderer has delivered page 1 (the view's earlier paints show an
#   empty page). The script takes the time just before starting the process.
# - all three programs, from outside (pencere_izle): the watcher starts the
#   program, waits for the X MapNotify of the process's first top-level window
#   (_NET_WM_PID, or none: mupdf does not set it), then reads the window's pixels every 2 ms until at least
#   1500 of them have the data sheet's header rule colour RGB(255, 203, 5),
#   a colour that no program's own controls show in that amount (the
#   catalogue's logo has about 150 such pixels). Window-map time and
#   page time are both reported; they measure the three programs alike.
#
# The floor is qt_tabani: a window of the catalogue's size on the same Qt
# libraries, filled with the watched colour and nothing else, timed from
# outside as the others: what any program on these libraries spends before
# it shows anything.
# The references are Debian's qpdfview (a Qt viewer) and mupdf (its X11
# viewer, no toolkit at all), used by this benchmark only; the script installs
# them with apt-get when they are missing. qpdfview runs with a private,
# warmed-up configuration folder so that no earlier session is restored;
# mupdf is started as its X11 program (the Debian command is a shell script
# around it). The four measurements take turns within each run, so that a
# change in the machine's load falls on all of them alike.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-15}
bin=${ORVA_KATALOG_BIN:-build/bin} # the programs and their files (another build's to compare); the timers:
bench=$PWD/build/bench-bin
belge=pdf/zedazir.pdf
renk=255,203,5
esik=1500
mupdf=/usr/lib/mupdf/mupdf-x11

for p in "$bench/ilk_sayfa_katalog" "$bench/pencere_izle" "$bench/qt_tabani" "$bin/katalog"; do
  [ -x "$p" ] || { echo "missing $p: cmake --build --preset default" >&2; exit 1; }
done
[ -f "$bin/$belge" ] || { echo "missing $bin/$belge: cmake --build --preset default" >&2; exit 1; }

kur() { # command package: installs the package when the command is missing
  command -v "$1" >/dev/null && return
  echo "installing $2 (benchmark only)" >&2
  if [ "$(id -u)" -eq 0 ]; then apt-get install -y "$2" >/dev/null; else sudo apt-get install -y "$2" >/dev/null; fi
}
kur qpdfview qpdfview
kur "$mupdf" mupdf

. bench/ekran.sh

ayarlar=$(mktemp -d)
sonunda "rm -rf '$ayarlar'"
export XDG_CONFIG_HOME=$ayarlar XDG_DATA_HOME=$ayarlar XDG_CACHE_HOME=$ayarlar
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$ayarlar}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2 ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2)}'; }

icerden() { # the catalogue timed from inside: a line "ms kB"
  local start end mem
  start=$(date +%s%N)
  read -r end mem _ < <(cd "$bin" && "$bench/ilk_sayfa_katalog" 2>/dev/null)
  awk -v a="$start" -v b="$end" -v m="$mem" 'BEGIN {printf "%.1f %d\n", (b - a) / 1e6, m}'
}

distan() { # program and arguments timed from outside: a line "map_ms page_ms kB cpu_ms"
  (cd "$bin" && "$bench/pencere_izle" "$renk" "$esik" -- "$@" 2>/dev/null)
}

# One warm-up run of each: file cache, font cache, the viewers' first-run set-up.
icerden >/dev/null || true
distan ./katalog >/dev/null || true
distan qpdfview "$belge" >/dev/null || true
distan "$mupdf" "$belge" >/dev/null || true
distan "$bench/qt_tabani" >/dev/null || true

for _ in $(seq "$runs"); do
  # A watch that gives up (20 s, on a machine loaded far beyond its cores)
  # leaves its run out of the median, and says so.
  [ -n "${ORVA_KATALOG_BIN:-}" ] || icerden >>"$ayarlar/ic.txt"
  distan ./katalog >>"$ayarlar/kd.txt" || echo "a run of katalog failed" >&2
  distan qpdfview "$belge" >>"$ayarlar/qd.txt" || echo "a run of qpdfview failed" >&2
  distan "$mupdf" "$belge" >>"$ayarlar/md.txt" || echo "a run of mupdf failed" >&2
  distan "$bench/qt_tabani" >>"$ayarlar/td.txt" || echo "a run of qt_tabani failed" >&2
done

echo "median of $runs runs (the programs in turns), process start to the first page of $belge painted; peak memory then"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg) (on $(nproc) cores)"
printf '%-44s %12s %12s %10s %12s\n' "" "window map" "first page" "peak" "processor"
satir() { # name file map_col page_col mem_col cpu_col
  local m p k c
  m=$( [ "$3" = - ] && echo - || awk -v c="$3" '{print $c}' "$2" | median)
  p=$(awk -v c="$4" '{print $c}' "$2" | median)
  k=$(awk -v c="$5" '{print $c}' "$2" | median)
  c=$( [ "$6" = - ] && echo - || awk -v c="$6" '{print $c}' "$2" | median)
  printf '%-44s %12s %9.1f ms %7.1f MB %12s\n' "$1" "$( [ "$m" = - ] && echo - || printf '%.1f ms' "$m")" "$p" \
    "$(awk -v k="$k" 'BEGIN {print k / 1024}')" "$( [ "$c" = - ] && echo - || printf '%.0f ms' "$c")"
  echo "$p $k $c" >"$2.median"
}
[ -n "${ORVA_KATALOG_BIN:-}" ] || satir "katalog (inside: first page paint)" "$ayarlar/ic.txt" - 1 2 -
satir "katalog (outside: pixels)" "$ayarlar/kd.txt" 1 2 3 4
satir "qpdfview $(dpkg-query -W -f='${Version}' qpdfview 2>/dev/null) (outside: pixels)" "$ayarlar/qd.txt" 1 2 3 4
satir "mupdf $(dpkg-query -W -f='${Version}' mupdf 2>/dev/null) (outside: pixels)" "$ayarlar/md.txt" 1 2 3 4
satir "floor: empty Qt window (outside: pixels)" "$ayarlar/td.txt" 1 2 3 4
read -r kp km kc <"$ayarlar/kd.txt.median"
read -r qp qm qc <"$ayarlar/qd.txt.median"
read -r mp mm mc <"$ayarlar/md.txt.median"
read -r tp _ _ <"$ayarlar/td.txt.median"
awk -v k="$kp" -v q="$qp" -v m="$mp" -v t="$tp" -v km="$km" -v qm="$qm" -v mm="$mm" -v kc="$kc" -v qc="$qc" -v mc="$mc" 'BEGIN {
  printf "first page (all from outside): katalog / qpdfview %.2f, katalog / mupdf %.2f\n", k / q, k / m
  printf "above the floor: katalog %.1f ms; the floor / mupdf %.2f\n", k - t, t / m
  printf "peak memory: katalog / qpdfview %.2f, katalog / mupdf %.2f\n", km / qm, km / mm
  printf "processor time to the first page: katalog / qpdfview %.2f, katalog / mupdf %.2f\n", kc / qc, kc / mc }'
