#!/usr/bin/env bash
# Writes docs/web-desktop.png and docs/web-phone.png anew from headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web_deps.sh
cmake --preset wasm
cmake --build --preset wasm
LUMIVEX_WEB_DIR="$PWD/build/wasm/site" LUMIVEX_WEB_SCREENSHOTS="$PWD/docs" \
  node --test --test-name-pattern='fits a' tests/web/page.test.mjs
