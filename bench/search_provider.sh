#!/usr/bin/env bash
# Measures tovix-search-provider over a private session bus, as the desktop's launchers call it.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Usage: bench/search_provider.sh [BUILD_DIR] [benchmark options...]
#
# Installs the build into a temporary prefix, starts dbus-run-session with
# XDG_DATA_DIRS there (so the bus starts the service from its installed
# service file) and an empty home, and runs bench_search_provider: a
# question's result set, the same with its metas, a KRunner match, sizes in
# another system and an ambiguous size, a text that is no question, and the
# service's activation to its first answer.
set -euo pipefail

build=${1:-build}
shift || true
bench=$build/bin/bench_search_provider
if [[ ! -x $bench ]]; then
  echo "search_provider: $bench is missing; build the project with its benchmarks first" >&2
  exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
mkdir -p "$work/home"
env -u LANGUAGE HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_DATA_DIRS="$work/prefix/share" LC_ALL=C.UTF-8 \
  dbus-run-session -- "$bench" "$@" 2> >(grep -v -e 'dbus-daemon' -e 'XDG_RUNTIME_DIR' >&2)
