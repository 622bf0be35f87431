#!/usr/bin/env bash
# The calculator on the common laptop and desktop screens: for each screen
# size and scale (QT_SCALE_FACTOR) a private Xvfb display of that size under
# openbox, the program started from the runnable folder, its window's place
# and size read back (xwininfo) and a picture of the whole screen written to
# DIR/<size>_<scale>.png. Fails when a window does not lie wholly on its
# screen. Look at the pictures for cut text and blur.
#
#   scripts/ekran-sigmasi.sh [DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
dizin=$(realpath -m "${1:-ekran-sigmasi}")
mkdir -p "$dizin"
for program in Xvfb openbox xdotool xwininfo import; do
  command -v "$program" >/dev/null || { echo "ekran-sigmasi: $program is missing" >&2; exit 1; }
done
cmake --build build --target orva >/dev/null
if locale -a 2>/dev/null | grep -qi '^tr_TR\.utf-\?8$'; then
  export LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8
fi
unset QT_QPA_PLATFORM

durumlar=(
  1366x768:1 1366x768:1.25 1366x768:1.5
  1920x1080:1 1920x1080:1.25 1920x1080:1.5 1920x1080:1.75 1920x1080:2
)
hata=0
for durum in "${durumlar[@]}"; do
  boyut=${durum%%:*} olcek=${durum##*:}
  # Each case on a display of its own, ended before the next.
  (
    . scripts/xvfb.sh
    xvfb_baslat "$boyut"
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    sonunda "rm -rf '$XDG_RUNTIME_DIR'"
    openbox --sm-disable >/dev/null 2>&1 &
    sonunda "kill $! 2>/dev/null; wait $! 2>/dev/null"
    for _ in $(seq 1 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.1
    done
    (cd build/bin && QT_SCALE_FACTOR=$olcek exec ./orva) >/dev/null 2>&1 &
    sonunda "kill $! 2>/dev/null; wait $! 2>/dev/null"
    pencere=
    for _ in $(seq 1 150); do
      pencere=$(xdotool search --onlyvisible --name 'ORVA - BASINÇ KAYBI' 2>/dev/null | head -n1 || true)
      [ -n "$pencere" ] && break
      sleep 0.1
    done
    [ -n "$pencere" ] || { echo "$boyut at $olcek: no window" >&2; exit 1; }
    sleep 1.5 # the first frame and the window manager's placing
    bilgi=$(xwininfo -id "$pencere")
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$bilgi")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$bilgi")
    w=$(awk '/Width:/ {print $2}' <<<"$bilgi")
    h=$(awk '/Height:/ {print $2}' <<<"$bilgi")
    import -window root "$dizin/${boyut}_${olcek}.png"
    sw=${boyut%x*} sh=${boyut#*x}
    if ((x < 0 || y < 0 || x + w > sw || y + h > sh)); then
      echo "$boyut at $olcek: window ${w}x${h} at $x,$y is not wholly on the screen"
      exit 1
    fi
    echo "$boyut at $olcek: window ${w}x${h} at $x,$y"
  ) || hata=1
done
exit $hata
