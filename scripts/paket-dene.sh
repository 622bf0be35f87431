#!/usr/bin/env bash
# Checks the Debian package the way a user meets it: installs it with apt,
# starts both programs from their menu entries under Xvfb and sees their
# windows, then removes it and checks that nothing is left behind.
# Needs root (apt-get). Run scripts/paket.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(ls -1 build-paket/orva_*.deb | head -n 1)
export DEBIAN_FRONTEND=noninteractive

apt-get install -y -qq "./$deb" >/dev/null
trap 'apt-get remove -y -qq orva >/dev/null 2>&1 || true' EXIT

for f in /usr/lib/orva/orva /usr/lib/orva/katalog /usr/lib/orva/katalog-yokla /usr/lib/orva/havatur.csv /usr/lib/orva/imaj/zedazir.jpg \
         /usr/lib/orva/pdf/zedazir.pdf /usr/share/applications/orva.desktop \
         /usr/share/applications/orva-katalog.desktop /usr/share/icons/hicolor/256x256/apps/orva.png; do
  [ -e "$f" ] || { echo "paket: $f is missing"; exit 1; }
done
echo '1;20;1000;;200' | (cd /usr/lib/orva && orva-hesap --ayirici ,) | grep -q '8,84194128288307' \
  || { echo "paket: orva-hesap gives no result"; exit 1; }
# The catalogue's checker, beside it, passes a data sheet from any folder.
(cd / && /usr/lib/orva/katalog-yokla 400 < /usr/lib/orva/pdf/zedazir.pdf) | grep -q '^tamam ' \
  || { echo "paket: katalog-yokla does not pass a data sheet"; exit 1; }

Xvfb :96 -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; apt-get remove -y -qq orva >/dev/null 2>&1 || true' EXIT
export DISPLAY=:96
sleep 1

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

apt-get remove -y -qq orva >/dev/null
if dpkg -s orva >/dev/null 2>&1 && ! dpkg -s orva | grep -q 'Status: deinstall'; then
  echo "paket: still installed"; exit 1
fi
for f in /usr/lib/orva /usr/bin/orva-hesap /usr/share/applications/orva.desktop; do
  [ ! -e "$f" ] || { echo "paket: $f left behind"; exit 1; }
done
echo "paket: installed, started and removed cleanly"
