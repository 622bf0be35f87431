# Sourced by the benchmarks that put up windows: a private Xvfb display when
# none is set, ended with the script. Whatever else the script must undo at
# its end it hands to `sonunda`, since one EXIT trap serves both.
#
#   . bench/ekran.sh
#   sonunda "rm -rf '$dizin'"

_sonunda=()
sonunda() { _sonunda+=("$1"); }
_bitir() {
  local k
  for k in "${_sonunda[@]}"; do eval "$k" || true; done
}
trap _bitir EXIT

if [ -z "${DISPLAY:-}" ]; then
  # Xvfb picks a free display itself and writes its number once it is ready.
  _ekran=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$_ekran" >/dev/null 2>&1 &
  # Waited for: a display number freed while its server still shuts down
  # could be taken by the next run, and its socket removed under it.
  sonunda "kill $! 2>/dev/null; wait $! 2>/dev/null; rm -f '$_ekran'"
  for _ in $(seq 100); do
    [ -s "$_ekran" ] && break
    sleep 0.1
  done
  [ -s "$_ekran" ] || { echo "Xvfb did not start" >&2; exit 1; }
  DISPLAY=:$(tr -d '\n' <"$_ekran")
  export DISPLAY
fi

# Qt wants a private runtime folder; without one it says so on every start.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  sonunda "rm -rf '$XDG_RUNTIME_DIR'"
fi
