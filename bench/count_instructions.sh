#!/usr/bin/env bash
# Instructions per measured block of the benchmarks that match a filter, counted by callgrind,
# which gives the same figure however loaded the machine is:
#   bench/count_instructions.sh BENCH_BINARY [FILTER]     (FILTER defaults to 'Target|Floor')
# Only the blocks the benchmarks time (bench/measured.h) are counted, not their set-up.
set -euo pipefail
bench=$1
filter=${2:-'Target|Floor'}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v valgrind >/dev/null || { echo "valgrind is needed (apt-get install valgrind)"; exit 1; }

count() {  # $1: one benchmark's full name
  local name=$1 out
  out="$work/$(echo "$name" | tr '/:' '__')"
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out.cg" \
    "$bench" --benchmark_filter="^${name}\$" --benchmark_min_time=0.2 >/dev/null 2>"$out.err"
  local instructions blocks
  instructions=$(awk '/^totals:/ { print $2 }' "$out.cg")
  blocks=$(awk '/^measured blocks:/ { print $3 }' "$out.err")
  awk -v n="$name" -v i="$instructions" -v b="$blocks" \
    'BEGIN { printf "%-60s %14.0f instructions per block (%d blocks)\n", n, i / b, b }'
}
export -f count
export bench work
"$bench" --benchmark_list_tests --benchmark_filter="$filter" | xargs -P "${JOBS:-3}" -I{} bash -c 'count "$1"' _ {}
