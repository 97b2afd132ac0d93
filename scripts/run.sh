#!/usr/bin/env bash
# Builds KestuConvert (installing what it needs) and starts the desktop program.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ -x build/release/bin/tovix ]; then
  exec build/release/bin/tovix "$@"
fi
exec build/release/bin/tovix-cli "$@"
