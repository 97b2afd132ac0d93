#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# SPDX-FileCopyrightText: 2026 The KestuConvert developers
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail

packages=(build-essential cmake git pkg-config libgtest-dev libgmock-dev
          libbenchmark-dev libcurl4-openssl-dev libexpat1-dev qt6-base-dev qt6-svg-dev desktop-file-utils dpkg-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          appstream lintian dbus dbus-daemon libglib2.0-bin bash-completion zsh fish python3 reuse xvfb
          x11-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
