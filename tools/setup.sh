#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail
packages=(build-essential ccache cmake ninja-build pkg-config qt6-base-dev libqt6sql6-sqlite libsqlite3-dev
          qt6-translations-l10n
          libgl-dev libgtest-dev googletest fonts-liberation xvfb xauth openbox xdotool x11-utils
          imagemagick poppler-utils
          wkhtmltopdf chromium-headless-shell
          sqlite3 clang-format clang-tidy clang libclang-rt-14-dev strace)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
