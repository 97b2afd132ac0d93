#!/usr/bin/env bash
# The desktop program's start-up on a database of 65,535 categories (the
# most one file's 16-bit count holds), one unit each: about 2.9 MB. Every part of
# the start must be linear in the number of categories; the goal is the
# first page within 5 s.
#
# Usage: bench/startup_many_categories.sh BUILD-DIR [RUNS] [--cpus LIST]
#
# Writes the database's source text, builds it with `tovix-cli db build`
# and times it with bench/startup_time.sh (RUNS default 5). Then a misspelt
# name on the command line ("u12x", which it suggests "u12" for): the median
# time of RUNS runs, the median peak memory against the size of the
# database file (the goals are 30 ms and four times the file), and, when
# valgrind is installed, its instructions.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
build=${1:?usage: bench/startup_many_categories.sh BUILD-DIR [RUNS] [--cpus LIST]}
shift
runs=5
if [[ $# -gt 0 && $1 != -* ]]; then runs=$1; shift; fi
cli=$(realpath -m "$build/bin/tovix-cli")
[[ -x $cli ]] || { echo "no $cli: build the target tovix-cli" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Named in descending order, so that each category read sorts before all
# those read so far.
awk 'BEGIN {
  for (c = 0; c < 65535; ++c)
    printf "[category]\nname = C%d\ndescription = d\n\n[unit]\nnames = u%d\nfactor = 1\nbase = 1\n\n", 99999 - c, c
}' >"$work/many.tvs"
"$cli" db build "$work/many.tvs" "$work/many.tvd" >/dev/null
echo "65,535 categories, $(stat -c %s "$work/many.tvd") bytes"
"$(dirname "$0")/startup_time.sh" "$build" "$runs" --database "$work/many.tvd" "$@"

pin=()
while [[ $# -gt 0 ]]; do
  [[ $1 == --cpus ]] && pin=(taskset -c "$2")
  shift
done
misspelt=("$cli" --database "$work/many.tvd" --user none 1 u12x u7)
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
mkdir -p "$HOME"
times=() memory=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  "${pin[@]}" "${misspelt[@]}" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  times+=("$(( (end - start) / 1000 ))")
  if [[ -x /usr/bin/time ]]; then
    /usr/bin/time -f %M -o "$work/memory.txt" "${pin[@]}" "${misspelt[@]}" >/dev/null 2>&1 || true
    memory+=("$(tail -n 1 "$work/memory.txt")")
  else
    memory+=(0)
  fi
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
awk -v t="$(median "${times[@]}")" -v m="$(median "${memory[@]}")" -v f="$(stat -c %s "$work/many.tvd")" -v n="$runs" \
  'BEGIN { printf "misspelt name (tovix-cli 1 u12x u7) over %d runs: median %.1f ms, peak memory %.1f MiB, %.1f times the file\n",
           n, t / 1000, m / 1024, m * 1024 / f }'
if command -v valgrind >/dev/null; then
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "${misspelt[@]}" >/dev/null 2>"$work/callgrind.txt" || true
  echo "misspelt name: $(awk '/Collected :/ { print $NF }' "$work/callgrind.txt" | tail -n 1) instructions (valgrind --tool=callgrind)"
fi
