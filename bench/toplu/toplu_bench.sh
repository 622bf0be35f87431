#!/usr/bin/env bash
# orva-hesap as a whole process over the mixed, seeded workload of toplu_yuk:
# processor time (user + system) per line, the median of several runs over
# the same lines read from a file, then the peak memory over a long run fed
# through a pipe. Run from the source folder after a build with the
# benchmarks (cmake --preset default -DORVA_BENCH=ON).
#   bench/toplu/toplu_bench.sh [LINES, default 200000] [RUNS, default 5] [LONG RUN'S LINES, default 10000000; 0: none]
# ORVA_HESAP=/path/to/orva-hesap times another build of the program (run in
# build/bin all the same, beside the air tables).
set -euo pipefail
cd "$(dirname "$0")/../.."
satir=${1:-200000}
tur=${2:-5}
uzun=${3:-10000000}
bin=$PWD/build/bin
program=$(realpath "${ORVA_HESAP:-$bin/orva-hesap}")
yuk=$PWD/build/bench-bin/toplu_yuk
gecici=$(mktemp -d)
trap 'rm -rf "$gecici"' EXIT

"$yuk" "$satir" 20 >"$gecici/satirlar"
echo "workload: $satir lines, seed 20 ($(wc -c <"$gecici/satirlar") bytes;" \
  "$(grep -c -v -e '^#' -e '^$' "$gecici/satirlar") to run or refuse)"
for ((i = 0; i < tur; i++)); do
  (cd "$bin" && /usr/bin/time -o "$gecici/zaman" -f '%U %S %e %M' \
    "$program" --ayirici , <"$gecici/satirlar" >"$gecici/cikti" 2>/dev/null || true)
  tail -n 1 "$gecici/zaman" >>"$gecici/zamanlar" # after "Command exited with non-zero status"
done
# The bad lines make the status 1; the results must still all be there.
echo "result lines: $(($(wc -l <"$gecici/cikti") - 1)), MD5 $(md5sum <"$gecici/cikti" | cut -c1-32)"
awk -v n="$satir" '{ printf "%.3f %.3f %d\n", ($1 + $2) * 1e6 / n, $3 * 1e6 / n, $4 }' "$gecici/zamanlar" |
  sort -n | awk '
  { islemci[NR] = $1; duvar[NR] = $2; kb[NR] = $3 }
  END {
    orta = int((NR + 1) / 2)
    printf "processor time (user + system), median of %d runs: %.2f us a line (runs:", NR, islemci[orta]
    for (i = 1; i <= NR; i++) printf " %.2f", islemci[i]
    printf ")\nwall time of that run: %.2f us a line; peak memory %d kB\n", duvar[orta], kb[orta]
  }'

if [ "$uzun" -gt 0 ]; then
  # Fed through a pipe: the input never sits whole anywhere.
  (cd "$bin" && "$yuk" "$uzun" 21 | /usr/bin/time -o "$gecici/uzun" -f '%U %S %M' \
    "$program" --ayirici , >/dev/null 2>/dev/null || true)
  tail -n 1 "$gecici/uzun" | awk -v n="$uzun" '{ printf "%d lines through a pipe: peak memory %d kB, %.2f us a line of processor time\n", n, $3, ($1 + $2) * 1e6 / n }'
fi
