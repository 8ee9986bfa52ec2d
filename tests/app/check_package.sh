#!/usr/bin/env bash
# Builds the Debian package and checks it: it depends on the packages whose
# files the program loads at run time (Qt's Chinese texts, the Song face),
# its home page is a full address, it carries its licence, and lintian finds
# no error in it.
# Usage: check_package.sh CPACK BUILD_DIR WORK_DIR
set -uo pipefail
cpack_cmd=$1 build=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
"$cpack_cmd" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    echo "FAIL cpack"
    exit 1
}
deb=$(ls "$work"/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAIL no package built"; exit 1; }
failed=0

depends=$(dpkg-deb -f "$deb" Depends)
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

listing=$(dpkg-deb -c "$deb")
# The design window's module, and the Qt Charts it is linked with.
if grep -q '/usr/lib/lumivex/lumivex-design.so$' <<<"$listing"; then
    echo "ok design window module"
    grep -Eq '(^|, )libqt6charts6( |,|$)' <<<"$depends" ||
        { echo "FAIL Depends lacks libqt6charts6: $depends"; failed=1; }
else
    echo "FAIL the package has no /usr/lib/lumivex/lumivex-design.so"; failed=1
fi
if grep -q '/usr/share/doc/lumivex/copyright$' <<<"$listing"; then
    echo "ok copyright file"
else
    echo "FAIL the package has no copyright file"; failed=1
fi

lintian --tag-display-limit 0 --fail-on error "$deb" || { echo "FAIL lintian"; failed=1; }
exit $failed
