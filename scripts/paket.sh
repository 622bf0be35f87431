#!/usr/bin/env bash
# Builds the Debian packages from debian/ with dpkg-buildpackage, in a clean
# copy of the source under build-paket/, and checks them the way Debian does:
#   build-paket/orva_<version>_amd64.deb          the programs
#   build-paket/orva-dbgsym_<version>_amd64.deb   their debug symbols
#   build-paket/orva_<version>.tar.xz, .dsc       the source package
# Fails on any lintian error or warning, on an invalid menu entry or
# AppStream file. Install with: apt-get install ./build-paket/orva_*_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."

surum=$(sed -n 's/^project(orva VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
degisiklik=$(dpkg-parsechangelog -S Version)
if [ "$surum" != "$degisiklik" ]; then
  echo "paket: CMakeLists.txt says $surum, debian/changelog says $degisiklik"; exit 1
fi

# A fresh copy: nothing from an earlier build or the working build trees.
rm -rf build-paket
mkdir -p "build-paket/orva-$surum"
tar -c --exclude-vcs --exclude='./build*' --exclude=./.cache --exclude=./out \
    --exclude=CMakeUserPresets.json . | tar -x -C "build-paket/orva-$surum"

# ccache speeds a rebuild where it is set up; the package does not need it.
if command -v ccache >/dev/null; then export CMAKE_CXX_COMPILER_LAUNCHER=ccache; fi
(cd "build-paket/orva-$surum" && dpkg-buildpackage -us -uc -J"$(nproc)")

cd build-paket
echo "== lintian"
lintian --fail-on error,warning "orva_${surum}_amd64.changes"
# Informational and pedantic remarks are shown, not enforced.
lintian -I --pedantic --suppress-tags-from-file /dev/null "orva_${surum}_amd64.changes" || true

echo "== menu entries and AppStream metadata"
rm -rf icerik && dpkg-deb -x "orva_${surum}_amd64.deb" icerik
desktop-file-validate icerik/usr/share/applications/*.desktop
appstreamcli validate --pedantic icerik/usr/share/metainfo/*.metainfo.xml
ls -1 orva_*.deb orva-dbgsym_*.deb orva_*.dsc
