#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop expects to find there.
# Usage: check_install.sh CMAKE BUILD_DIR PREFIX SOURCE_DIR APP_BUILT(0|1)
set -uo pipefail
cmake_cmd=$1 build=$2 prefix=$3 source=$4 app_built=$5
id=org.lumivex.Lumivex
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Starts the installed program with the design window and without, and
# reads from its memory map whether the module was loaded: it must be with
# the design window, within 30 s, and not in the calculator alone by the time
# its window has loaded Qt's widgets and platform plugin.
check_design_module() {
    local module=$1 pid maps loaded
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$prefix/runtime}
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
    QT_QPA_PLATFORM=offscreen "$prefix/bin/Lumivex" --design >/dev/null 2>&1 &
    pid=$!
    maps=/proc/$pid/maps
    loaded=0
    for _ in $(seq 300); do
        grep -q "$(readlink -f "$module")" "$maps" 2>/dev/null && { loaded=1; break; }
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ "$loaded" = 1 ]; then
        grep -q 'libQt6Charts' "$maps" || fail "the design window came without Qt Charts"
    else
        fail "installed Lumivex --design did not load $module"
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    QT_QPA_PLATFORM=offscreen "$prefix/bin/Lumivex" >/dev/null 2>&1 &
    pid=$!
    maps=/proc/$pid/maps
    loaded=0
    for _ in $(seq 300); do
        grep -q 'libqoffscreen' "$maps" 2>/dev/null && { loaded=1; break; }
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    [ "$loaded" = 1 ] || fail "installed Lumivex did not load the offscreen platform"
    if grep -Eq 'lumivex-design|libQt6Charts|libQt6OpenGL' "$maps" 2>/dev/null; then
        fail "the calculator alone loaded the design window's libraries"
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

rm -rf "$prefix"
"$cmake_cmd" --install "$build" --prefix "$prefix" >/dev/null || {
    echo "FAIL: cmake --install"
    exit 1
}

if [ "$app_built" = 1 ]; then
    [ -x "$prefix/bin/Lumivex" ] || fail "bin/Lumivex missing or not executable"
    plot=$prefix/libexec/lumivex/lumivex-plot
    [ -x "$plot" ] || fail "libexec/lumivex/lumivex-plot missing or not executable"
    # The installed lumivex finds it there.
    if [ -x "$prefix/bin/lumivex" ] && [ -x "$plot" ]; then
        chart=$prefix/chart.png
        "$prefix/bin/lumivex" sweep --vary N --from 1 --to 9 --steps 3 -L 10 -D 10 -d 0.5 -f 10 \
            --plot "$chart" >/dev/null 2>&1 || fail "installed lumivex sweep --plot"
        [ -f "$chart" ] || fail "installed lumivex drew no chart"
    fi
    module=$prefix/lib/lumivex/lumivex-design.so
    [ -f "$module" ] || fail "lib/lumivex/lumivex-design.so missing"
    # The installed program loads it there when the design window opens, and
    # only then.
    if [ -x "$prefix/bin/Lumivex" ] && [ -f "$module" ]; then
        check_design_module "$module"
    fi
fi

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$desktop" ] || fail "desktop entry $id.desktop missing"
[ -f "$metainfo" ] || fail "metainfo $id.metainfo.xml missing"

# The entry must start the installed program and name an installed icon.
if [ -f "$desktop" ]; then
    grep -qx 'Exec=Lumivex' "$desktop" || fail "desktop entry does not run Lumivex"
    grep -qx "Icon=$id" "$desktop" || fail "desktop entry does not name icon $id"
fi
if [ -f "$metainfo" ]; then
    grep -q '@[A-Z_]*@' "$metainfo" && fail "metainfo has unconfigured placeholders"
    grep -q '<image>https://[^<]*/screenshot.png</image>' "$metainfo" ||
        fail "metainfo screenshot is not an https address"
fi

# The installed tree as AppStream sees it: the metainfo's launchable entry must be there too.
appstreamcli validate-tree --no-net "$prefix" >/dev/null || fail "appstreamcli validate-tree"

icons=$prefix/share/icons/hicolor
for size in 16 32 48 64 128 256; do
    png=$icons/${size}x$size/apps/$id.png
    if [ ! -f "$png" ]; then
        fail "icon ${size}x$size missing"
        continue
    fi
    dims=$(identify -format '%wx%h' "$png")
    [ "$dims" = "${size}x$size" ] || fail "icon ${size}x$size is $dims"
done
# The window icons are the 16-colour images.
for size in 16 32; do
    png=$icons/${size}x$size/apps/$id.png
    [ -f "$png" ] || continue
    colours=$(identify -format '%k' "$png")
    [ "$colours" -le 16 ] || fail "icon ${size}x$size has $colours colours"
done
[ -f "$icons/scalable/apps/$id.svg" ] || fail "scalable icon missing"

if [ -f "$source/docs/screenshot.png" ]; then
    [ -f "$prefix/share/doc/lumivex/screenshot.png" ] || fail "screenshot not installed"
fi

# The window shows the coil picture unscaled: it must keep its size and palette.
picture=$(identify -format '%wx%h %[type]' "$source/res/coil.png")
case $picture in
"200x198 Palette"*) ;;
*) fail "res/coil.png is $picture, not a 200x198 palette image" ;;
esac

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "install tree complete"
