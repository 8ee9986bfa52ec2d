#!/usr/bin/env bash
# Installs what building and running the calculator needs and is missing
# (no test tool), builds the calculator (preset app: release, without tests
# and benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Lumivex needs a graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set);" \
       "the tests run without one: bash scripts/test.sh" >&2
  exit 1
fi

bash scripts/deps.sh --program
cmake --preset app
cmake --build --preset app --target Lumivex
exec build/app/src/app/Lumivex
