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
# memory. When the build holds bin/bench_bare_window (a bare Qt main window
# of 60 tabs, built with the benchmarks), each run of the program is
# followed by a run of it, so that both see the same load, and the ratios
# program : bare window are printed; with --instructions both are also
# counted once by valgrind's callgrind. --cpus runs the probe under
# "taskset -c LIST" ("0,1" stands for a two-core machine). --database FILE
# starts on FILE, copied as Tovix.tvd into the current folder, instead of
# the shipped database.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
build=""
runs=10
cpus=""
database=""
instructions=0
while [[ $# -gt 0 ]]; do
  case $1 in
    --instructions) instructions=1; shift ;;
    --cpus) cpus=${2:?--cpus needs a list of processors}; shift 2 ;;
    --database) database=$(realpath -m "${2:?--database needs a file}"); shift 2 ;;
    -*) echo "startup_time: unknown option $1" >&2; exit 2 ;;
    *) if [[ -z $build ]]; then build=$1; else runs=$1; fi; shift ;;
  esac
done
[[ -n $build ]] || { echo "usage: bench/startup_time.sh BUILD-DIR [RUNS] [--cpus LIST] [--database FILE] [--instructions]" >&2; exit 2; }
probe=$(realpath -m "$build/bin/tovix_startup_probe")
bare=$(realpath -m "$build/bin/bench_bare_window")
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
programs=("$probe")
[[ -x $bare ]] && programs+=("$bare")

# The moment a program printed for its first page, less the moment it was
# started, in microseconds.
startup_us() {
  local start line shown
  start=$(date +%s%N)
  line=$("${pin[@]}" "$1" 2>/dev/null | grep '^first-page')
  shown=$(awk '{print $2}' <<<"$line")
  echo $(( (shown - start) / 1000 ))
}

for program in "${programs[@]}"; do "${pin[@]}" "$program" >/dev/null 2>&1 || true; done
declare -A times memory
for ((i = 0; i < runs; i++)); do
  for program in "${programs[@]}"; do times[$program]+="$(startup_us "$program") "; done
done
if [[ -x /usr/bin/time ]]; then
  for ((i = 0; i < runs; i++)); do
    for program in "${programs[@]}"; do
      /usr/bin/time -f %M -o "$work/memory.txt" "${pin[@]}" "$program" >/dev/null 2>&1 || true
      memory[$program]+="$(tail -n 1 "$work/memory.txt") "
    done
  done
fi

median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
declare -A median_time median_memory
for program in "${programs[@]}"; do
  name=$(basename "$program")
  [[ $program == "$bare" ]] && name="bare window"
  [[ $program == "$probe" ]] && name="program"
  tr ' ' '\n' <<<"${times[$program]}" | grep . | sort -n | awk -v cpus="${cpus:-all}" -v name="$name" '
    { t[NR] = $1 / 1000.0 }
    END { printf "%s: start-up to first page over %d runs (processors: %s): median %.1f ms, min %.1f ms, max %.1f ms\n",
          name, NR, cpus, t[int((NR + 1) / 2)], t[1], t[NR] }'
  median_time[$program]=$(median <<<"${times[$program]}")
  if [[ -n ${memory[$program]:-} ]]; then
    tr ' ' '\n' <<<"${memory[$program]}" | grep . | sort -n | awk -v name="$name" '
      { m[NR] = $1 }
      END { printf "%s: peak memory to first page over %d runs: median %.1f MiB, min %.1f MiB, max %.1f MiB\n",
            name, NR, m[int((NR + 1) / 2)] / 1024, m[1] / 1024, m[NR] / 1024 }'
    median_memory[$program]=$(median <<<"${memory[$program]}")
  fi
done
if [[ ${#programs[@]} -eq 2 ]]; then
  awk -v p="${median_time[$probe]}" -v b="${median_time[$bare]}" \
      'BEGIN { printf "ratio program : bare window: time %.2f", p / b }'
  if [[ -n ${median_memory[$probe]:-} ]]; then
    awk -v p="${median_memory[$probe]}" -v b="${median_memory[$bare]}" 'BEGIN { printf ", memory %.2f", p / b }'
  fi
  echo
fi
if (( instructions )); then
  for program in "${programs[@]}"; do
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$program" \
      >/dev/null 2>"$work/callgrind.txt" || true
    count=$(awk '/Collected :/ { print $NF }' "$work/callgrind.txt" | tail -n 1)
    echo "$(basename "$program"): $count instructions to first page (valgrind --tool=callgrind)"
  done
fi
