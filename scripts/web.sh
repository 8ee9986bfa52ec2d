#!/usr/bin/env bash
# Builds the calculator page (WebAssembly, preset wasm) and serves it on
# http://127.0.0.1:8000 until stopped. The built folder build/wasm/site also
# works opened from disk (index.html).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web_deps.sh
cmake --preset wasm
cmake --build --preset wasm
echo "Serving build/wasm/site on http://127.0.0.1:8000 (Ctrl+C stops)"
exec python3 -m http.server 8000 --bind 127.0.0.1 --directory build/wasm/site
