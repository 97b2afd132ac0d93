#!/usr/bin/env bash
# Starts tovix on a virtual X server and reads the class of its window with
# xprop: docks and task bars group the window with the desktop entry whose
# StartupWMClass is that class.
# Usage: window_class_test.sh TOVIX DESKTOP_ENTRY
# Exit status 77 (skipped) without Xvfb, xprop or xwininfo.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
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

# A home of its own: a first start, with no settings of the user's.
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=xcb
# In a sanitizer build: libxkbcommon-x11 hands strndup a bounded buffer
# without a final NUL while Qt connects to the server, which
# strict_string_checks reports as an overflow; the later setting wins.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0

# Starts a server on a free display (it writes the number when it listens)
# and tovix on it, and sets `class` from the first window that has one.
# Fails when the server does not start or tovix ends without a window.
attempt() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
  server=$!
  for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
  done
  [[ -s $work/display ]] || return 1
  export DISPLAY=:$(head -n 1 "$work/display")
  "$tovix" >"$work/tovix.log" 2>&1 &
  program=$!
  for _ in $(seq 300); do
    for id in $(xwininfo -root -children 2>/dev/null | awk '/^ +0x/ { print $1 }'); do
      # WM_CLASS(STRING) = "tovix", "KestuConvert": the instance, then the class.
      line=$(xprop -id "$id" WM_CLASS 2>/dev/null)
      if [[ $line == *'", "'* ]]; then
        class=${line##*, \"}
        class=${class%\"}
        return 0
      fi
    done
    kill -0 "$program" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# A display taken over by another X server on a shared /tmp makes tovix
# fail to connect: such a start is tried again on a fresh server.
class=
for try in 1 2 3; do
  attempt && break
  echo "start $try: no window of tovix appeared:"; cat "$work/tovix.log"
  echo "Xvfb:"; cat "$work/xvfb.log"
  kill "$program" "$server" 2>/dev/null
  wait
  program= server=
done
[[ -n $class ]] || exit 1
expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
echo "window class: $class, StartupWMClass: $expected"
[[ $class == "$expected" ]]
