#!/usr/bin/env bash
# Measures the desktop program's start-up: from the process start to the
# first page on the screen, on the offscreen platform, with the shipped
# database. bench/startup_time.sh BUILD-DIR [RUNS]
set -euo pipefail
build=${1:?usage: bench/startup_time.sh BUILD-DIR [RUNS]}
runs=${2:-10}
probe=$build/bin/tovix_startup_probe
database=$build/bin/Tovix.tvd
[[ -x $probe ]] || { echo "no $probe: build the target tovix_startup_probe" >&2; exit 1; }
[[ -f $database ]] || { echo "no $database: build the shipped database first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/current"
cp "$database" "$work/current/"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
export QT_QPA_PLATFORM=offscreen
cd "$work/current"

# The first run fills the caches (fonts, libraries); it is not counted.
"$probe" >/dev/null 2>&1 || true
times=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  line=$("$probe" 2>/dev/null | grep '^first-page')
  shown=$(awk '{print $2}' <<<"$line")
  times+=("$(( (shown - start) / 1000 ))")
done
printf '%s\n' "${times[@]}" | sort -n | awk '
  { t[NR] = $1 / 1000.0; sum += t[NR] }
  END { printf "start-up to first page over %d runs: median %.1f ms, min %.1f ms, max %.1f ms\n",
        NR, t[int((NR + 1) / 2)], t[1], t[NR] }'
