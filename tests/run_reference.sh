#!/usr/bin/env bash
# Runs an independent Python reference with the first Python 3 that imports
# the modules it needs: $LUMIVEX_PYTHON when set, then Debian's
# /usr/bin/python3, then python3 on PATH. Without one it says so and ends
# with status 77, which ctest counts as skipped.
# Usage: run_reference.sh "MODULE..." SCRIPT [ARGUMENT...]
set -uo pipefail
modules=$1
shift

probe="import sys"
for module in $modules; do probe="$probe; import $module"; done

python=""
for candidate in ${LUMIVEX_PYTHON:-} /usr/bin/python3 "$(command -v python3)"; do
  [ -x "$candidate" ] || continue  # also skips an empty one
  if "$candidate" -c "$probe" 2>/dev/null; then
    python=$candidate
    break
  fi
done
if [ -z "$python" ]; then
  echo "skipped: no python3 imports ${modules:-the standard library} (Debian: python3-scipy," \
       "scripts/deps.sh); set LUMIVEX_PYTHON to one that does"
  exit 77
fi

# The source tree stays as it is: no byte-code caches beside the scripts.
export PYTHONDONTWRITEBYTECODE=1
exec "$python" "$@"
