#!/usr/bin/env bash
# The real program under Xvfb with a real window manager (openbox): the
# calculator's frame is centred on the work area, the About box and a
# message box are centred over it, and the window's class is the one its
# desktop entry names.
# Usage: window_manager.sh <Lumivex executable> <desktop entry>
set -u
program="$1"
desktop_entry="$2"
for tool in Xvfb openbox xdotool xwininfo xprop; do
    command -v $tool >/dev/null || { echo "needs $tool"; exit 1; }
done

. "$(dirname "$0")/xvfb.sh"
start_xvfb || exit 1
pids="$xvfb"
trap 'stop_processes $pids; rm -f "${openbox_log:-}"' EXIT
start_openbox || exit 1
pids="$pids $openbox"

failed=0
fail() { echo "FAIL $*"; failed=1; }

# How far the centre of frame "x y w h" lies from (cx2/2, cy2/2): "dx dy",
# in half pixels.
offset_of() {
    local x y w h
    read -r x y w h <<<"$1"
    echo $((2 * x + w - $2)) $((2 * y + h - $3))
}

# Whether frame "x y w h" has its centre within two pixels of (cx2/2, cy2/2).
is_centred() {
    local dx dy
    read -r dx dy < <(offset_of "$@")
    [ ${dx#-} -le 4 ] && [ ${dy#-} -le 4 ]
}

# Whether the window manager has framed window and the frame is centred on
# (cx2/2, cy2/2); sets `frame` to the frame seen.
framed_and_centred() { frame=$(frame_of "$1") && is_centred "$frame" "$2" "$3"; }

# Checks that window gets a frame centred on (cx2/2, cy2/2): the window
# manager frames and places it, and the program follows its frame. Sets
# `frame` to the last frame seen.
expect_centred() {
    local name="$1"
    shift
    frame=""
    if wait_for framed_and_centred "$@"; then
        echo "ok $name: frame $frame"
    elif [ -z "$frame" ]; then
        fail "$name: no frame"
    else
        local dx dy
        read -r dx dy < <(offset_of "$frame" "$2" "$3")
        fail "$name: frame $frame is off centre by ($((dx / 2)), $((dy / 2)))"
    fi
}

"$program" &
app=$!
pids="$pids $app"
window=$(viewable_window --name '^Lumivex' --)
[ -n "$window" ] || { echo "FAIL no calculator window"; exit 1; }

read -r ax ay aw ah < <(work_area)
expect_centred "calculator on the work area" "$window" $((2 * ax + aw)) $((2 * ay + ah))
[ -n "$frame" ] || {
    has_ended $openbox && { echo "openbox ended:"; cat "$openbox_log"; }
    exit 1
}
read -r cx cy cw ch <<<"$frame"

# The desktop links the window to its entry by the window's class.
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$class" ] && [ "$class" = "$wm_class" ] &&
    echo "ok window class $class is the desktop entry's" ||
    fail "window class \"$class\", desktop entry's StartupWMClass \"$wm_class\""

# Checks that box, a window other than the calculator, is framed and centred
# over it, then closes it with key once it holds the focus.
expect_box_over_calculator() {
    local name="$1" box="$2" key="$3"
    [ -n "$box" ] || { fail "no $name"; return; }
    expect_centred "$name over the calculator" "$box" $((2 * cx + cw)) $((2 * cy + ch))
    focus_window "$box" || { fail "$name"; return; }
    xdotool key "$key"
    wait_for is_gone "$box" || fail "the $name stays open after $key"
}

# The About box, from the last entry of the menu that Shift+F10 opens.
focus_window "$window" || exit 1
xdotool key shift+F10
menu=$(viewable_window --pid $app -- "$window")
if [ -n "$menu" ]; then
    xdotool key Up Return
    expect_box_over_calculator "About box" "$(viewable_window --name '^欢迎使用$' --)" Escape
else
    fail "no menu from Shift+F10"
fi

# A message box: Calculate with the inputs at 0 reports the length's range.
focus_window "$window" || exit 1
xdotool key Tab Tab Tab Tab Tab Tab space
expect_box_over_calculator "message box" \
    "$(viewable_window --name "^$(basename "$program")\$" -- "$window")" Return

# Where the window manager and the program left it, after both boxes.
if ! frame=$(frame_of "$window") || ! is_centred "$frame" $((2 * ax + aw)) $((2 * ay + ah)); then
    fail "the calculator has left the centre of the work area: frame $frame"
fi

focus_window "$window" || exit 1
xdotool key Escape
wait_for has_ended $app || fail "the calculator did not close"
exit $failed
