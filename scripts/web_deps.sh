#!/usr/bin/env bash
# Installs what the browser build and its tests need, only what is missing:
# Emscripten and Chromium from Debian, Node with npm when there is none,
# and the npm packages of tests/web (playwright-core, axe-core) as their lock
# file names them.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(emscripten chromium fonts-arphic-uming python3)
command -v node > /dev/null || packages+=(nodejs)
command -v npm > /dev/null || packages+=(npm)

bash scripts/apt_install.sh "${packages[@]}"

# playwright-core drives Debian's Chromium; it never downloads a browser.
lock=tests/web/package-lock.json
stamp=tests/web/node_modules/.lumivex-lock
if ! cmp -s "$lock" "$stamp" 2>/dev/null; then
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
  cp "$lock" "$stamp"
fi
