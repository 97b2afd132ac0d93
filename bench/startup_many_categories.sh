#!/usr/bin/env bash
# The desktop program's start-up on a database of 65,535 categories (the
# most one file's 16-bit count holds), one unit each: about 2.9 MB. Every part of
# the start must be linear in the number of categories; the goal is the
# first page within 5 s.
#
# Usage: bench/startup_many_categories.sh BUILD-DIR [RUNS] [--cpus LIST]
#
# Writes the database's source text, builds it with `tovix-cli db build`
# and times it with bench/startup_time.sh (RUNS default 5).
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
