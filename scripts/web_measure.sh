#!/usr/bin/env bash
# Prints the page's figures: size, navigation to first result in headless
# Chromium, and one calculation in the module against the native build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/web_deps.sh
cmake --preset release > /dev/null
cmake --build --preset release --target web_native_timing
cmake --preset wasm > /dev/null
cmake --build --preset wasm
LUMIVEX_NATIVE_TIMING="$PWD/build/release/tests/web/web_native_timing" \
  LUMIVEX_WEB_DIR="$PWD/build/wasm/site" node tests/web/measure.mjs
