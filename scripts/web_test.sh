#!/usr/bin/env bash
# Builds the page and runs its tests: the desktop tables through the
# WebAssembly module under Node, the module against the native build coil by
# coil (the physical model's texts against the command line's), and the page
# in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/web_deps.sh
cmake --preset release
cmake --build --preset release --target web_native_outcomes web_native_texts lumivex
cmake --preset wasm
cmake --build --preset wasm
ctest --preset wasm
