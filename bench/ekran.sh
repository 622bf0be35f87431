# shellcheck shell=bash
# Sourced by the benchmarks that put up windows: a private Xvfb display when
# none is set, ended with the script. Whatever else the script must undo at
# its end it hands to `sonunda` (scripts/xvfb.sh), since one EXIT trap serves
# both.
#
#   . bench/ekran.sh
#   sonunda "rm -rf '$dizin'"

. "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"
if [ -z "${DISPLAY:-}" ]; then
  xvfb_baslat
fi

# Qt wants a private runtime folder; without one it says so on every start.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  sonunda "rm -rf '$XDG_RUNTIME_DIR'"
fi
