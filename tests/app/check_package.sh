#!/usr/bin/env bash
# Builds the Debian package and lets lintian judge it: no error-level tag may remain.
# Usage: check_package.sh CPACK BUILD_DIR WORK_DIR
set -uo pipefail
cpack_cmd=$1 build=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
"$cpack_cmd" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    echo "FAIL: cpack"
    exit 1
}
deb=$(ls "$work"/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAIL: no package made"; exit 1; }
listing=$(dpkg-deb -c "$deb")
grep -q '/usr/share/doc/lumivex/copyright$' <<<"$listing" || {
    echo "FAIL: the package has no copyright file"
    exit 1
}
lintian --tag-display-limit 0 --fail-on error "$deb"
