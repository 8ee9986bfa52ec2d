#!/usr/bin/env bash
# Installs what is missing, builds the calculator (release preset) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Lumivex needs a graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set);" \
       "the tests run without one: bash scripts/test.sh" >&2
  exit 1
fi

bash scripts/deps.sh
cmake --preset release
cmake --build --preset release --target Lumivex
exec build/release/src/app/Lumivex
