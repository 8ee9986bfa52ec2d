#!/usr/bin/env bash
# Installs what is missing (the program's packages and the test tools), then
# configures, builds and runs the whole test suite, one test per core.
# Usage: scripts/test.sh [preset]   (release by default; debug, sanitize)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
bash scripts/deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
