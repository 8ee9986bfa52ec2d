#!/usr/bin/env bash
# Builds the Debian package and checks that it depends on the packages whose
# files the program loads at run time (Qt's Chinese texts, the Song face),
# and that its home page is a full address.
# Usage: check_package.sh <build dir> <scratch dir>
set -uo pipefail
build=$1 scratch=$2
rm -rf "$scratch"
cpack --config "$build/CPackConfig.cmake" -B "$scratch" >/dev/null 2>&1 || { echo "FAIL cpack"; exit 1; }
deb=$(ls "$scratch"/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAIL no package built"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
failed=0
for file in '*/qt6/translations/qtbase_zh_CN.qm' '*/arphic/uming.ttc'; do
    owner=$(dpkg -S "$file" 2>/dev/null | head -n 1 | cut -d: -f1)
    if [ -z "$owner" ]; then
        echo "FAIL no installed package holds $file"; failed=1
    elif ! grep -Eq "(^|, )$owner( |,|$)" <<<"$depends"; then
        echo "FAIL Depends lacks $owner (for $file): $depends"; failed=1
    else
        echo "ok depends on $owner"
    fi
done
homepage=$(dpkg-deb -f "$deb" Homepage)
case $homepage in
https://*) echo "ok home page $homepage" ;;
*) echo "FAIL home page \"$homepage\" is not an https address"; failed=1 ;;
esac
exit $failed
