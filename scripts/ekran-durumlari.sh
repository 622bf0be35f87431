#!/usr/bin/env bash
# Pictures of the calculator's window in eighteen states, drawn through the
# offscreen platform and through X11 (a private Xvfb), into DIR/off and
# DIR/xcb; with --karsilastir, the pixels of two such folders compared
# (ImageMagick), for proving that a change to the drawing code changes no
# pixel. Builds the picture maker (tools/ekran) first. QT_SCALE_FACTOR, when set, applies
# to both platforms. With --tuhaf the window wears a skin whose every key has
# an odd colour (tests/calculator/tuhaf.sui), for seeing where each key lands
# and for comparing a change to how the skin is applied.
#
#   scripts/ekran-durumlari.sh [--tuhaf] DIR
#   scripts/ekran-durumlari.sh --karsilastir DIR1 DIR2
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} == --karsilastir ]]; then
  a=$2 b=$3 fark=0
  for f in "$a"/off/*.png "$a"/xcb/*.png; do
    g=$b/${f#"$a"/}
    n=$(compare -metric AE "$f" "$g" null: 2>&1 || true)
    if [[ $n != 0 ]]; then
      echo "${f#"$a"/}: $n pixels differ"
      fark=1
    fi
  done
  cmp -s "$a/off/geometri.txt" "$b/off/geometri.txt" || { echo "geometry differs (off)"; fark=1; }
  cmp -s "$a/xcb/geometri.txt" "$b/xcb/geometri.txt" || { echo "geometry differs (xcb)"; fark=1; }
  [[ $fark == 0 ]] && echo "same pixels and geometry in every state"
  exit $fark
fi

tema=()
if [[ ${1:-} == --tuhaf ]]; then
  tema=("$PWD/tests/calculator/tuhaf.sui")
  shift
fi
dizin=$(realpath -m "$1")
cmake --build build --target orva-ekran >/dev/null
mkdir -p "$dizin/off" "$dizin/xcb"
cd build/bin
export LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8 # the desktop's language, and its number format
QT_QPA_PLATFORM=offscreen ../tools-bin/orva-ekran "$dizin/off" "${tema[@]}"
. ../../bench/ekran.sh
QT_QPA_PLATFORM=xcb ../tools-bin/orva-ekran "$dizin/xcb" "${tema[@]}"
ls "$dizin/off" | wc -l | xargs echo "states drawn:"
