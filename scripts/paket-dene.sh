#!/usr/bin/env bash
# Checks the Debian package the way a user meets it: installs it with apt,
# starts both programs from their menu entries under Xvfb and sees their
# windows, runs the batch calculator's whole-run table, finds the debug
# symbols of the debug package, then removes both and checks that nothing is
# left behind.
# Needs root (apt-get). Run scripts/paket.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
deb=$(ls -1 build-paket/orva_*_amd64.deb | head -n 1)
dbgsym=$(ls -1 build-paket/orva-dbgsym_*_amd64.deb | head -n 1)
export DEBIAN_FRONTEND=noninteractive

. scripts/xvfb.sh
apt-get install -y -qq "./$deb" "./$dbgsym" >/dev/null
sonunda 'apt-get remove -y -qq orva orva-dbgsym >/dev/null 2>&1'

for f in /usr/lib/orva/orva /usr/lib/orva/katalog /usr/lib/orva/katalog-yokla /usr/lib/orva/havatur.csv /usr/lib/orva/imaj/zedazir.jpg \
         /usr/lib/orva/pdf/zedazir.pdf /usr/share/applications/orva.desktop \
         /usr/share/applications/orva-katalog.desktop /usr/share/icons/hicolor/256x256/apps/orva.png \
         /usr/share/metainfo/tr.com.veldra.orva.metainfo.xml \
         /usr/share/metainfo/tr.com.veldra.orva.katalog.metainfo.xml /usr/share/doc/orva/copyright; do
  [ -e "$f" ] || { echo "paket: $f is missing"; exit 1; }
done
# The package's own build (other compiler flags) gives the same tables.
(cd /usr/lib/orva && orva-hesap --ayirici , --eski-kodlar < "$repo/tests/toplu/girdi.txt" 2>/dev/null || true) \
  | cmp - tests/toplu/beklenen.txt || { echo "paket: orva-hesap gives other results"; exit 1; }
(cd /usr/lib/orva && orva-hesap --ayirici . < "$repo/tests/toplu/girdi_nokta.txt") \
  | cmp - tests/toplu/beklenen_nokta.txt || { echo "paket: orva-hesap gives other results (.)"; exit 1; }
[ "$(orva-hesap --version)" = "orva-hesap $(dpkg-query -W -f='${Version}' orva)" ] \
  || { echo "paket: orva-hesap --version is not the package's version"; exit 1; }
# Manual pages (a minimal image may keep /usr/share/man out: then only the listing).
for m in orva-hesap orva katalog; do
  dpkg -L orva | grep -qx "/usr/share/man/man1/$m.1.gz" || { echo "paket: no manual page $m(1)"; exit 1; }
done
if [ -e /usr/share/man/man1/orva-hesap.1.gz ] && command -v man >/dev/null; then
  man orva-hesap | grep -q 'EXIT STATUS' || { echo "paket: man orva-hesap shows no page"; exit 1; }
fi
# A crash report can be read: the debug package holds each program's symbols
# under the build id of the stripped program.
for p in orva katalog katalog-yokla orva-hesap; do
  id=$(readelf -n "/usr/lib/orva/$p" | sed -n 's/.*Build ID: //p')
  [ -s "/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" ] || { echo "paket: no debug symbols for $p"; exit 1; }
done
# The catalogue's checker, beside it, passes a data sheet from any folder.
(cd / && /usr/lib/orva/katalog-yokla 400 < /usr/lib/orva/pdf/zedazir.pdf) | grep -q '^tamam ' \
  || { echo "paket: katalog-yokla does not pass a data sheet"; exit 1; }

xvfb_baslat

# Start a menu entry as a desktop would: in its Path, with its Exec.
start_entry() { # desktop file, window name
  local exec path pid
  exec=$(sed -n 's/^Exec=//p' "$1")
  path=$(sed -n 's/^Path=//p' "$1")
  (cd "$path" && exec $exec) >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 50); do
    if xdotool search --name "$2" >/dev/null 2>&1; then
      kill "$pid"; wait "$pid" 2>/dev/null || true
      echo "paket: $(basename "$1") opened \"$2\""
      return 0
    fi
    sleep 0.2
  done
  kill "$pid" 2>/dev/null || true
  echo "paket: $(basename "$1") opened no window"
  return 1
}
start_entry /usr/share/applications/orva.desktop "ORVA - BASINÇ KAYBI HESAP PROGRAMI"
start_entry /usr/share/applications/orva-katalog.desktop "ORVA Ürün Kataloğu"

apt-get remove -y -qq orva orva-dbgsym >/dev/null
if dpkg -s orva >/dev/null 2>&1 && ! dpkg -s orva | grep -q 'Status: deinstall'; then
  echo "paket: still installed"; exit 1
fi
for f in /usr/lib/orva /usr/bin/orva-hesap /usr/share/applications/orva.desktop \
         /usr/share/metainfo/tr.com.veldra.orva.metainfo.xml /usr/share/man/man1/orva-hesap.1.gz; do
  [ ! -e "$f" ] || { echo "paket: $f left behind"; exit 1; }
done
echo "paket: installed, started and removed cleanly"
