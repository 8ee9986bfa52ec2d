#!/usr/bin/env bash
# The design window, opened with --design under Xvfb with openbox, has its
# frame inside the work area on common screens: 1024x768 at scales 1 and 2,
# 1366x768 with a 40 px panel at the bottom, 1920x1080 at scales 1.5 and 2.
# The panel is a window whose _NET_WM_STRUT reserves the bottom 40 pixels,
# which openbox takes out of the work area as it does a desktop panel's.
# On each screen the window tests' DesignWindow.OnTheScreen* then check, in
# the window opened from the calculator, that the chart, the buttons and
# every message are in view and that it stands beside the calculator where
# both fit.
# Usage: design_fits_screen.sh <Lumivex executable> <window_tests executable>
set -u
program="$1"
window_tests="$2"
for tool in Xvfb openbox xdotool xwininfo xprop xmessage; do
    command -v $tool >/dev/null || { echo "needs $tool"; exit 1; }
done

. "$(dirname "$0")/xvfb.sh"

failed=0
fail() { echo "FAIL $*"; failed=1; }

# Whether frame "x y w h" lies inside area "x y w h".
is_inside() {
    local x y w h ax ay aw ah
    read -r x y w h <<<"$1"
    read -r ax ay aw ah <<<"$2"
    [ "$x" -ge "$ax" ] && [ "$y" -ge "$ay" ] && [ $((x + w)) -le $((ax + aw)) ] &&
        [ $((y + h)) -le $((ay + ah)) ]
}

# Whether the design window is framed inside the work area; sets `frame`.
framed_inside() { frame=$(frame_of "$design") && is_inside "$frame" "$area"; }

# Whether the work area has lost the panel's 40 pixels at the bottom.
panel_reserved() { [ "$(work_area)" = "0 0 $1 $(($2 - 40))" ]; }

# Runs one screen: "<width>x<height> <scale> <panel: yes|no>".
check_screen() {
    local size="$1" scale="$2" panel="$3" name="$1 at scale $2${3/#yes/ with a panel}"
    name="${name/%no/}"
    local width="${size%x*}" height="${size#*x}" pids
    start_xvfb "$size" || { fail "$name: no Xvfb"; return; }
    pids="$xvfb"
    start_openbox || { fail "$name: no openbox"; stop_processes $pids; return; }
    pids="$pids $openbox"
    if [ "$panel" = yes ]; then
        xmessage -geometry "${width}x40+0+$((height - 40))" panel >/dev/null 2>&1 &
        pids="$pids $!"
        local bar
        bar=$(viewable_window --class '^Xmessage$' --)
        [ -n "$bar" ] && xprop -id "$bar" -f _NET_WM_STRUT 32c -set _NET_WM_STRUT 0,0,0,40
        wait_for panel_reserved "$width" "$height" || fail "$name: the panel reserves nothing"
    fi
    area=$(work_area)
    QT_SCALE_FACTOR="$scale" "$program" --design &
    local app=$!
    design=$(viewable_window --name '^线圈设计$' --)
    frame=""
    if [ -z "$design" ]; then
        fail "$name: no design window"
    elif wait_for framed_inside; then
        echo "ok $name: frame $frame inside work area $area"
    else
        fail "$name: frame ${frame:-none} outside work area $area"
    fi
    stop_processes $app
    if LUMIVEX_SCREEN_CHECK=1 QT_SCALE_FACTOR="$scale" "$window_tests" \
        --gtest_filter='DesignWindow.OnTheScreen*' >"screen_$width.out" 2>&1 &&
        grep -q '^\[       OK \]' "screen_$width.out"; then
        echo "ok $name: the parts and the messages are in view"
    else
        fail "$name: the window's own checks:"
        grep -vE '^\[|^Note|^$' "screen_$width.out"
    fi
    rm -f "screen_$width.out"
    stop_processes $pids
    rm -f "$openbox_log"
}

check_screen 1024x768 1 no
check_screen 1024x768 2 no
check_screen 1366x768 1 yes
check_screen 1920x1080 1.5 no
check_screen 1920x1080 2 no
exit $failed
