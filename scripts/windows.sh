#!/usr/bin/env bash
# The batch sizer for Windows: cross-builds the windows preset (the engine,
# orva-hesap.exe and their tests, with Debian's mingw-w64) and runs the
# engine's and orva-hesap's tests, the golden whole-run tables included,
# under wine in a fresh prefix of its own. No display is needed.
#   scripts/windows.sh         build and test
#   scripts/windows.sh --zip   and then build-windows/orva-hesap-<version>-windows.zip:
#                              orva-hesap.exe, the two air tables, OKUBENI.txt
set -euo pipefail
cd "$(dirname "$0")/.."

zip=0
case "${1:-}" in
  --zip) zip=1 ;;
  "") ;;
  *) echo "usage: $0 [--zip]" >&2; exit 2 ;;
esac

baslatici=()
if command -v ccache >/dev/null; then
  baslatici=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake --preset windows "${baslatici[@]}"
cmake --build --preset windows

# A prefix of its own, made once and thrown away; its server stays up for
# the whole run so that each test program starts in well under a second.
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/orva-wine.XXXXXX")
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
unset DISPLAY
temizle() {
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
trap temizle EXIT
wineserver -p
wineboot --init >/dev/null 2>&1
ctest --preset windows -j2

if [ "$zip" = 1 ]; then
  surum=$(sed -n 's/^project(orva VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
  ad="orva-hesap-$surum-windows"
  gecici=$(mktemp -d)
  mkdir "$gecici/$ad"
  x86_64-w64-mingw32-strip -o "$gecici/$ad/orva-hesap.exe" build-windows/bin/orva-hesap.exe
  cp build-windows/bin/havatur.csv build-windows/bin/havaen.csv "$gecici/$ad/"
  # Notepad's line ends.
  sed -e "s/@SURUM@/$surum/" -e 's/$/\r/' paket/windows/OKUBENI.txt >"$gecici/$ad/OKUBENI.txt"
  rm -f "build-windows/$ad.zip"
  (cd "$gecici" && zip -q -r -X "$OLDPWD/build-windows/$ad.zip" "$ad")
  rm -rf "$gecici"
  echo "windows: build-windows/$ad.zip"
fi
