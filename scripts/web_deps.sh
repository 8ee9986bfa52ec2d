#!/usr/bin/env bash
# Installs what the browser build and its tests need, only what is missing:
# Emscripten and Chromium from Debian, Node with npm when there is none,
# and the npm packages of tests/web as their lock file names them.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(emscripten chromium fonts-arphic-uming python3)
command -v node > /dev/null || packages+=(nodejs)
command -v npm > /dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# playwright-core drives Debian's Chromium; it never downloads a browser.
lock=tests/web/package-lock.json
stamp=tests/web/node_modules/.lumivex-lock
if ! cmp -s "$lock" "$stamp" 2>/dev/null; then
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
  cp "$lock" "$stamp"
fi
