#!/usr/bin/env bash
# Starts tovix on a virtual X server and reads the class of its window with
# xprop: docks and task bars group the window with the desktop entry whose
# StartupWMClass is that class.
# Usage: window_class_test.sh TOVIX DESKTOP_ENTRY
# Exit status 77 (skipped) without Xvfb, xprop or xwininfo.
set -u
tovix=$1
entry=$2
for tool in Xvfb xprop xwininfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed: skipped"
    exit 77
  fi
done
work=$(mktemp -d)
server=
program=
cleanup() {
  [[ -n $program ]] && kill "$program" 2>/dev/null
  [[ -n $server ]] && kill "$server" 2>/dev/null
  wait
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and writes its number.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
if [[ ! -s $work/display ]]; then
  echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1
fi
export DISPLAY=:$(head -n 1 "$work/display")
# A home of its own: a first start, with no settings of the user's.
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=xcb
# In a sanitizer build: libxkbcommon-x11 hands strndup a bounded buffer
# without a final NUL while Qt connects to the server, which
# strict_string_checks reports as an overflow; the later setting wins.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0
"$tovix" >"$work/tovix.log" 2>&1 &
program=$!

class=
for _ in $(seq 300); do
  for id in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
    # WM_CLASS(STRING) = "tovix", "KestuConvert": the instance, then the class.
    line=$(xprop -id "$id" WM_CLASS 2>/dev/null)
    if [[ $line == *'", "'* ]]; then
      class=${line##*, \"}
      class=${class%\"}
      break 2
    fi
  done
  sleep 0.1
done
if [[ -z $class ]]; then
  echo "no window of tovix appeared:"; cat "$work/tovix.log"; exit 1
fi
expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
echo "window class: $class, StartupWMClass: $expected"
[[ $class == "$expected" ]]
