#!/usr/bin/env bash
# Builds the Debian package build-paket/orva_<version>_amd64.deb.
# Install it with: apt-get install ./build-paket/orva_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-paket -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DORVA_TESTS=OFF -DORVA_BENCH=OFF
cmake --build build-paket
(cd build-paket && cpack)
ls -1 build-paket/orva_*.deb
