#!/usr/bin/env bash
# Builds the calculator, starts it on a virtual X display and writes a
# picture of a window: the calculator (docs/screenshot.png), or with
# `design` the design window, opened through the window menu as a user
# would (docs/design-window.png).
# Usage: scripts/screenshot.sh [calculator|design]
set -euo pipefail
cd "$(dirname "$0")/.."
which="${1:-calculator}"
case "$which" in
  calculator) screen=1024x768x24 ;;
  design) screen=1366x768x24 ;;
  *) echo "usage: $0 [calculator|design]" >&2; exit 2 ;;
esac

if [ "${2:-}" != "--on-display" ]; then
  bash scripts/deps.sh
  cmake --preset release
  cmake --build --preset release --target Lumivex
  mkdir -p docs
  exec xvfb-run --auto-servernum --server-args="-screen 0 $screen" \
    bash "$0" "$which" --on-display
fi

build/release/src/app/Lumivex &
app=$!
trap 'kill "$app" 2>/dev/null || true' EXIT
calculator=$(timeout 30 xdotool search --sync --onlyvisible --name '^Lumivex' | head -n 1)
sleep 1  # let it paint
if [ "$which" = calculator ]; then
  import -window "$calculator" docs/screenshot.png
  echo "docs/screenshot.png written"
  exit 0
fi

# L, D, d, N and f, in their tab order; each field opens with its text selected.
for text in 20 10 0.5 18 14; do
  xdotool type --delay 20 "$text"
  xdotool key Tab
done
# The window menu, its first entry: the design window.
xdotool key shift+F10
sleep 0.5
xdotool key Down Return
design=$(timeout 30 xdotool search --sync --onlyvisible --name '^线圈设计$' | head -n 1)
# It opens beside the calculator; the picture takes only what is on the screen.
xdotool windowmove "$design" 0 0
xdotool windowsize "$design" 1000 760
sleep 0.5
# A new target in the focused target field.
xdotool key ctrl+a
xdotool type --delay 20 1500
sleep 1  # let it paint
import -window "$design" docs/design-window.png
echo "docs/design-window.png written"
