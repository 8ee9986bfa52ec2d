#!/usr/bin/env bash
# Installs the Debian packages Lumivex needs, only those missing: with
# --program what building and running the window and lumivex need, without
# it also the tools of the tests, benchmarks, fuzzing and packaging.
# Usage: scripts/deps.sh [--program]
set -euo pipefail

# Building, and running the window and lumivex.
program_packages=(
  g++ cmake ninja-build pkg-config
  nlohmann-json3-dev libcli11-dev libcsv-dev libboost-math-dev libgsl-dev
  qt6-base-dev libgl-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
  fonts-arphic-uming qt6-translations-l10n
)

# The tests, benchmarks, fuzzing and the package checks.
test_packages=(
  clang libclang-rt-14-dev clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils openbox
  desktop-file-utils appstream imagemagick dpkg-dev file lintian
  locales
  groff-base time
  python3-scipy nec2c ngspice
  zsh fish
)

case "${1:-}" in
  --program) packages=("${program_packages[@]}") ;;
  "") packages=("${program_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [--program]" >&2; exit 2 ;;
esac
bash "$(dirname "$0")/apt_install.sh" "${packages[@]}"
