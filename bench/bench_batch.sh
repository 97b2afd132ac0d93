#!/usr/bin/env bash
# Measures the throughput of "tovix-cli batch" on the units database of a build.
#
# Usage: bench/bench_batch.sh [BUILD_DIR] [LINES]
#
# Converts LINES lines (default 100,000) five ways: "VALUE FROM TO" lines
# over six factor pairs, bare values with a fixed factor pair, bare values
# with a fixed pair of expression units (temperatures), quantities of feet
# and inches with a fixed TO, and the same as questions "... to cm". Each run is
# made five times and the best time is reported, start-up and the loading of
# the database included.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail

build=${1:-build}
lines=${2:-100000}
cli=$build/bin/tovix-cli
database=$build/bin/Tovix.tvd
for file in "$cli" "$database"; do
  if [[ ! -e $file ]]; then
    echo "bench_batch: $file is missing; build the project first" >&2
    exit 2
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v n="$lines" 'BEGIN {
  srand(1)
  split("metre foot|inch centimetre|mile kilometre|pound kilogram|second hour|acre hectare", pairs, "|")
  for (i = 0; i < n; i++) {
    split(pairs[int(rand() * 6) + 1], pair, " ")
    printf "%.6g\t%s\t%s\n", rand() * 2000 - 1000, pair[1], pair[2] > "'"$work"'/pairs.txt"
    printf "%.6g\n", rand() * 2000 - 1000 > "'"$work"'/values.txt"
    feet = int(rand() * 10); inches = int(rand() * 12)
    printf "%d ft %d in\n", feet, inches > "'"$work"'/quantities.txt"
    printf "%d ft %d in to cm\n", feet, inches > "'"$work"'/questions.txt"
  }
}'

# The best of five wall-clock times of one command, in milliseconds.
best_ms() {
  local best=""
  for _ in 1 2 3 4 5; do
    local start end
    start=$(date +%s%N)
    "$@" > "$work/out.txt"
    end=$(date +%s%N)
    local ms=$(( (end - start) / 1000000 ))
    if [[ -z $best || $ms -lt $best ]]; then best=$ms; fi
  done
  echo "$best"
}

report() {
  local name=$1 ms=$2
  local rate=$(( lines * 1000 / (ms > 0 ? ms : 1) ))
  printf '%-40s %6d ms  %10d lines/s\n' "$name" "$ms" "$rate"
}

run() { "$cli" --database "$database" --user none batch "$@"; }
run_pairs() { run < "$work/pairs.txt"; }
run_fixed() { run mile kilometre < "$work/values.txt"; }
run_expressions() { run "degree Celsius" "degree Fahrenheit" < "$work/values.txt"; }
run_quantities() { run cm < "$work/quantities.txt"; }
run_questions() { run < "$work/questions.txt"; }

echo "tovix-cli batch, $lines lines"
report "VALUE FROM TO, six factor pairs" "$(best_ms run_pairs)"
report "VALUE, fixed factor pair" "$(best_ms run_fixed)"
report "VALUE, fixed expression pair" "$(best_ms run_expressions)"
report "QUANTITY (\"5 ft 3 in\"), fixed TO" "$(best_ms run_quantities)"
report "questions (\"5 ft 3 in to cm\")" "$(best_ms run_questions)"
