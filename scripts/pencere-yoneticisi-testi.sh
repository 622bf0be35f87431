#!/usr/bin/env bash
# Runs the window tests that need a real window manager (ctest label
# pencere_yoneticisi) on a private Xvfb display under openbox, in a Turkish
# locale when one is installed. Usage: scripts/pencere-yoneticisi-testi.sh [build dir]
# Extra ctest arguments may follow the build dir (e.g. --repeat until-fail:5).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true

for program in Xvfb openbox xdotool xprop; do
  command -v "$program" >/dev/null || { echo "pencere-yoneticisi-testi: $program is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number when it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "pencere-yoneticisi-testi: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# The manager is ready once it has announced itself on the root window.
for _ in $(seq 1 200); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then break; fi
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
  || { echo "pencere-yoneticisi-testi: openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }

if locale -a 2>/dev/null | grep -qi '^tr_TR\.utf-\?8$'; then
  export LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8
fi
export ORVA_PENCERE_YONETICISI=openbox
unset QT_QPA_PLATFORM

echo "pencere-yoneticisi-testi: DISPLAY=$DISPLAY under openbox"
ctest --test-dir "$build" -L pencere_yoneticisi --output-on-failure --timeout 300 "$@"
