#!/usr/bin/env bash
# Builds the calculator, starts it on a virtual X display and writes a
# picture of its window to docs/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--on-display" ]; then
  bash scripts/deps.sh
  cmake --preset release
  cmake --build --preset release --target Lumivex
  mkdir -p docs
  exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
    bash "$0" --on-display
fi

build/release/src/app/Lumivex &
app=$!
trap 'kill "$app" 2>/dev/null || true' EXIT
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Lumivex' | head -n 1)
sleep 1  # let it paint
import -window "$window" docs/screenshot.png
echo "docs/screenshot.png written"
