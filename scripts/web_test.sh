#!/usr/bin/env bash
# Builds the page and runs its tests: the desktop tables through the
# WebAssembly module under Node, and the page in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web_deps.sh
cmake --preset wasm
cmake --build --preset wasm
ctest --preset wasm
