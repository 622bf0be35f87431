#!/usr/bin/env bash
# Every benchmark in one go, on the default build: the engine run against its
# file floor, orva-hesap as a whole process (the 10 M-line run through a pipe
# takes a few minutes), the calculator's start-up against an empty Qt window and
# SpeedCrunch, the catalogue's first page against qpdfview and mupdf, each with its peak
# memory. Needs Xvfb (installed by install-deps.sh) when no display is set.
#   scripts/bench.sh [runs for the start-up timings, default 15]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
scripts/install-deps.sh
cmake --preset default -DORVA_BENCH=ON >/dev/null
cmake --build --preset default

echo "== engine: one calculation, and orva-hesap's work per line of the golden table"
build/bench-bin/hesap_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo "== orva-hesap over 5,520 mixed lines (the golden table's input, 40 times)"
satirlar=$(mktemp)
zaman=$(mktemp)
trap 'rm -f "$satirlar" "$zaman"' EXIT
for _ in $(seq 40); do grep -v -e '^#' -e '^$' tests/toplu/girdi.txt; done >"$satirlar"
(cd build/bin && /usr/bin/time -o "$zaman" -f '%U s user + %S s system, %M kB peak' \
  ./orva-hesap --ayirici , <"$satirlar" >/dev/null 2>/dev/null || true)
tail -n 1 "$zaman" # the two bad lines of the table make the status 1
echo "== orva-hesap, whole process, over a mixed seeded workload (bench/toplu)"
bench/toplu/toplu_bench.sh 200000 5 10000000
echo "== peak memory of one calculation"
echo '1;20;1000;;200' | (cd build/bin && /usr/bin/time -f '%M kB peak (orva-hesap, one line)' ./orva-hesap --ayirici , >/dev/null)
echo "== calculator start-up"
bench/baslangic/baslangic.sh "$runs"
bench/baslangic/komutlar.sh
echo "== catalogue first page"
bench/katalog/katalog_bench.sh "$runs"
