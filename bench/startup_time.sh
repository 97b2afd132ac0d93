#!/usr/bin/env bash
# Measures the desktop program's start-up: from the process start to the
# first page on the screen, on the offscreen platform, with the shipped
# database (or the one given with --database), and the peak memory up to
# that moment.
#
# Usage: bench/startup_time.sh BUILD-DIR [RUNS] [--cpus LIST] [--database FILE]
#
# RUNS (default 10) timed runs give the median, least and greatest time;
# as many more runs under /usr/bin/time give the median peak resident
# memory. --cpus runs the probe under "taskset -c LIST" ("0,1" stands for a
# two-core machine). --database FILE starts on FILE, copied as Tovix.tvd into
# the current folder, instead of the shipped database.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
build=""
runs=10
cpus=""
database=""
while [[ $# -gt 0 ]]; do
  case $1 in
    --cpus) cpus=${2:?--cpus needs a list of processors}; shift 2 ;;
    --database) database=$(realpath -m "${2:?--database needs a file}"); shift 2 ;;
    -*) echo "startup_time: unknown option $1" >&2; exit 2 ;;
    *) if [[ -z $build ]]; then build=$1; else runs=$1; fi; shift ;;
  esac
done
[[ -n $build ]] || { echo "usage: bench/startup_time.sh BUILD-DIR [RUNS] [--cpus LIST] [--database FILE]" >&2; exit 2; }
probe=$(realpath -m "$build/bin/tovix_startup_probe")
[[ -n $database ]] || database=$(realpath -m "$build/bin/Tovix.tvd")
[[ -x $probe ]] || { echo "no $probe: build the target tovix_startup_probe" >&2; exit 1; }
[[ -f $database ]] || { echo "no $database: build the shipped database first" >&2; exit 1; }
pin=()
[[ -n $cpus ]] && pin=(taskset -c "$cpus")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/current"
cp "$database" "$work/current/Tovix.tvd"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
export QT_QPA_PLATFORM=offscreen
cd "$work/current"

# The first run fills the caches (fonts, libraries); it is not counted.
"${pin[@]}" "$probe" >/dev/null 2>&1 || true
times=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  line=$("${pin[@]}" "$probe" 2>/dev/null | grep '^first-page')
  shown=$(awk '{print $2}' <<<"$line")
  times+=("$(( (shown - start) / 1000 ))")
done
memory=()
if [[ -x /usr/bin/time ]]; then
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -f %M -o "$work/memory.txt" "${pin[@]}" "$probe" >/dev/null 2>&1 || true
    memory+=("$(tail -n 1 "$work/memory.txt")")
  done
fi
printf '%s\n' "${times[@]}" | sort -n | awk -v cpus="${cpus:-all}" '
  { t[NR] = $1 / 1000.0 }
  END { printf "start-up to first page over %d runs (processors: %s): median %.1f ms, min %.1f ms, max %.1f ms\n",
        NR, cpus, t[int((NR + 1) / 2)], t[1], t[NR] }'
if [[ ${#memory[@]} -gt 0 ]]; then
  printf '%s\n' "${memory[@]}" | sort -n | awk '
    { m[NR] = $1 }
    END { printf "peak memory to first page over %d runs: median %.1f MiB, min %.1f MiB, max %.1f MiB\n",
          NR, m[int((NR + 1) / 2)] / 1024, m[1] / 1024, m[NR] / 1024 }'
fi
