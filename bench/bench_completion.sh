#!/usr/bin/env bash
# Measures "tovix-cli complete", which the shells run at every Tab: one
# process that reads the shipped database and prints the candidates.
#
# Usage: bench/bench_completion.sh [--instructions] [BUILD_DIR] [RUNS]
#
# Times with hyperfine (Debian package hyperfine) RUNS runs (default 50) of
# four typical requests: a unit name after VALUE, a TO limited by its FROM,
# a name with a bracket, and every unit name at once. The goal is under
# 20 ms a request.
#
# With --instructions, counts instead the instructions of each request with
# callgrind (Debian package valgrind): on the build's database with the
# completion names file beside it (Tovix.tvc, the list of every name that db
# build stores), and on a copy of the database without it, where the names
# are read from the database. The goal is at most 4 M instructions for any
# request. The one-shot conversion "12 inch ft" is counted beside them.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail

instructions=0
if [[ ${1:-} == --instructions ]]; then
  instructions=1
  shift
fi
build=${1:-build}
runs=${2:-50}
cli=$build/bin/tovix-cli
if [[ ! -x $cli || ! -e $build/bin/Tovix.tvd ]]; then
  echo "bench_completion: $cli or its Tovix.tvd is missing; build the project first" >&2
  exit 2
fi

# No settings or user additions of the person measuring.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data

if (( instructions )); then
  if ! command -v valgrind >/dev/null; then
    echo "bench_completion: valgrind is not installed (apt install valgrind)" >&2
    exit 2
  fi
  # The database and its files without the list of every name.
  mkdir "$home/without"
  for file in "$build"/bin/Tovix.tv[dmn]; do cp "$file" "$home/without/"; done
  # The instructions of one run; its exit status does not matter here.
  count() {
    { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$cli" "$@" 2>&1 >/dev/null || true; } |
      sed -n 's/.*Collected : *//p'
  }
  printf '%-28s %14s %14s\n' request "with Tovix.tvc" without
  for request in "complete 1 ''" "complete 1 in" "complete 1 inch ''" "complete 1 cubic" \
                 "complete 1 'gallon [U'" "complete 1 zzz ''" "12 inch ft"; do
    eval "set -- $request"
    with=$(count "$@")
    # The database option goes after "complete", which must come first.
    if [[ $1 == complete ]]; then
      without=$(count complete --database "$home/without/Tovix.tvd" "${@:2}")
    else
      without=$(count --database "$home/without/Tovix.tvd" "$@")
    fi
    printf '%-28s %14s %14s\n' "$request" "$with" "$without"
  done
  exit 0
fi

if ! command -v hyperfine >/dev/null; then
  echo "bench_completion: hyperfine is not installed (apt install hyperfine)" >&2
  exit 2
fi
hyperfine -N --warmup 5 --runs "$runs" \
  "$cli complete 1 cubic" \
  "$cli complete 1 foot m" \
  "$cli complete 1 gallon\\ [U" \
  "$cli complete 1 ''"
