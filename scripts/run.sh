#!/usr/bin/env bash
# Installs what is missing, builds, and starts the calculator from its own
# folder (it reads its tables and pictures from the working directory).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
cd build/bin
exec ./orva "$@"
