#!/usr/bin/env bash
# Measures "tovix-cli complete", which the shells run at every Tab: one
# process that loads the shipped database and prints the candidates.
#
# Usage: bench/bench_completion.sh [BUILD_DIR] [RUNS]
#
# Times with hyperfine (Debian package hyperfine) RUNS runs (default 50) of
# four typical requests: a unit name after VALUE, a TO limited by its FROM,
# a name with a bracket, and every unit name at once. The goal is under
# 20 ms a request.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail

build=${1:-build}
runs=${2:-50}
cli=$build/bin/tovix-cli
if [[ ! -x $cli || ! -e $build/bin/Tovix.tvd ]]; then
  echo "bench_completion: $cli or its Tovix.tvd is missing; build the project first" >&2
  exit 2
fi
if ! command -v hyperfine >/dev/null; then
  echo "bench_completion: hyperfine is not installed (apt install hyperfine)" >&2
  exit 2
fi

# No settings or user additions of the person measuring.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data

hyperfine -N --warmup 5 --runs "$runs" \
  "$cli complete 1 cubic" \
  "$cli complete 1 foot m" \
  "$cli complete 1 gallon\\ [U" \
  "$cli complete 1 ''"
