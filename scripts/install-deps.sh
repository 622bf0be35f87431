#!/usr/bin/env bash
# Installs every Debian 12 package that building, testing, benchmarking and
# looking at ORVA needs. Safe to run again: it only asks apt for what is missing.
set -euo pipefail

packages=(
  # compiler tools
  build-essential cmake ninja-build pkg-config clang clang-format clang-tidy libclang-rt-14-dev
  # Qt 6 widgets, print support, PDF view
  qt6-base-dev qt6-pdf-dev libqt6pdfwidgets6 libgl-dev
  # printing: jobs handed to CUPS and followed, data sheets' pages cut as PDF
  libcups2-dev libqpdf-dev
  # tests and benchmarks; LibreOffice Calc (headless) and Python to read what
  # it makes of orva-hesap's CSV; an independent implementation of the
  # friction factor the engine is checked against
  libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev libreoffice-calc-nogui python3 python3-fluids
  # the batch sizer for Windows: cross compiler, GoogleTest's sources to build
  # with it, wine to run the tests, zip for the download (scripts/windows.sh)
  g++-mingw-w64-x86-64 googletest wine zip
  # fonts: Arial and Tahoma stand-ins, a Futura-like face with Turkish letters
  fonts-liberation fonts-dejavu-core fonts-urw-base35
  # looking at windows and reports; the window tests under a window manager
  xvfb xauth x11-apps x11-utils xdotool openbox imagemagick poppler-utils
  # Qt's own texts (dialogs, context menus, the print preview) in Turkish, and
  # the Turkish locale the desktop tests and screenshots run in
  qt6-translations-l10n locales
  # printing through a real queue in the window tests: a private scheduler
  # with a PDF printer
  cups printer-driver-cups-pdf
  # benchmarks: peak memory of a command, instruction counts, the X11
  # watcher that times windows from outside
  time valgrind libx11-dev libxext-dev
  # the Debian package: building it, checking it as Debian does, its metadata
  dpkg-dev debhelper fakeroot lintian appstream desktop-file-utils man-db
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: every package is already installed"
else
  echo "install-deps: installing ${missing[*]}"
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qi '^tr_TR\.utf-\?8$'; then
  echo "install-deps: generating the tr_TR.UTF-8 locale"
  $SUDO sed -i 's/^# *\(tr_TR\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^tr_TR\.UTF-8 UTF-8' /etc/locale.gen || echo 'tr_TR.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
