#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the window and lumivex need, only those missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  qt6-base-dev libgl-dev fonts-arphic-uming qt6-translations-l10n
  qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
  xvfb xauth xdotool x11-utils openbox
  desktop-file-utils appstream imagemagick dpkg-dev file lintian clang-format
  locales
  libcli11-dev libcsv-dev groff-base time
  libboost-math-dev python3-scipy nec2c ngspice
  zsh fish
)

bash "$(dirname "$0")/apt_install.sh" "${packages[@]}"
