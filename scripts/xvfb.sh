# shellcheck shell=bash
# Sourced by every script that needs a private X display: the window-manager
# tests, the benchmarks that put up windows, the pixel comparisons and the
# package check. Whatever a script must undo at its end it hands to
# `sonunda`; one EXIT trap runs it all, last handed first (a window manager
# goes before its display, a folder after the programs that wrote into it).
#
#   . scripts/xvfb.sh
#   sonunda "rm -rf '$dizin'"
#   xvfb_baslat            # DISPLAY is now a private display, ended at exit
#   xvfb_baslat 1366x768   # the same, with a screen of that size

_sonunda=()
sonunda() { _sonunda+=("$1"); }
_sonunda_calistir() {
  local i
  for ((i = ${#_sonunda[@]} - 1; i >= 0; i--)); do eval "${_sonunda[i]}" || true; done
}
trap _sonunda_calistir EXIT

# Starts Xvfb on a display it picks itself (never a fixed number, which
# another run may hold) and returns once the server is ready to take clients,
# with DISPLAY exported. Stopped and waited for at exit: a display number
# freed while its server still shuts down could be taken by the next run, and
# its socket removed under it.
xvfb_baslat() {
  local gecici pid boyut=${1:-1280x1024}
  gecici=$(mktemp -d)
  # -displayfd: the server writes the display's number once it listens.
  Xvfb -displayfd 3 -screen 0 "${boyut}x24" -nolisten tcp 3>"$gecici/ekran" >"$gecici/log" 2>&1 &
  pid=$!
  sonunda "kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -rf '$gecici'"
  for _ in $(seq 100); do
    [ -s "$gecici/ekran" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$gecici/ekran" ]; then
    echo "Xvfb did not start" >&2
    cat "$gecici/log" >&2
    exit 1
  fi
  DISPLAY=:$(head -n1 "$gecici/ekran" | tr -d '\n')
  export DISPLAY
}
