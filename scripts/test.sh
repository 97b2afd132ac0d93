#!/usr/bin/env bash
# Builds KestuConvert (installing what it needs) and runs every test, first in
# the normal configuration, then with AddressSanitizer and UBSan.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=strict_string_checks=1:detect_stack_use_after_return=1

scripts/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir build/release --output-on-failure -j"$jobs"

scripts/build.sh build/sanitize -DCMAKE_BUILD_TYPE=Debug -DKESTU_SANITIZE=ON -DKESTU_BENCH=OFF
ctest --test-dir build/sanitize --output-on-failure -j"$jobs"
