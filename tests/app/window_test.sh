#!/usr/bin/env bash
# Runs the real binary, given as the argument, in a real window on a display of its own.
set -euo pipefail
veldra=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$folder ALSOFT_DRIVERS=null MESA_GLES_VERSION_OVERRIDE=3.0
width=640 height=360

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

# await WHAT COMMAND...: waits up to half a minute for the command to succeed.
await() {
    for _ in $(seq 300); do
        "${@:2}" && return
        sleep 0.1
    done
    fail "$1"
}

# One pixel away from the pointer. The screen's file ends with its pixels, each blue, green, red and a spare byte.
probed_pixel() {
    tail -c $((4 * (width * height / 4 - width / 4))) "$folder/Xvfb_screen0" | od -An -tx1 -N3 | tr -d ' ' || true
}
probe_is() { [ "$(probed_pixel)" = "$1" ]; }
probe_is_lit() { ! probe_is 000000; }

launch() {
    "$veldra" --data-dir "$folder/data" --window "${width}x$height" "$@" &
    game=$!
}

quit() {
    kill "$game"
    wait "$game" || fail "exit status $? on quitting"
}

status=0
message=$("$veldra" --data-dir "$folder/data" 2>&1) || status=$?
[ "$status" = 1 ] && [ "$(wc -l <<<"$message")" = 1 ] || fail "without a display: status $status, $message"

Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -fbdir "$folder" -nolisten tcp -noreset 3>"$folder/display" &
await "the display does not start" test -s "$folder/display"
DISPLAY=:$(<"$folder/display")
export DISPLAY

launch --content "$(dirname "$0")/content"
await "no picture appears" probe_is 0000ff
xdotool mousemove 40 40 click 1
await "a click does not change the picture" probe_is 000000
xdotool search --name Veldra windowsize 1 1 sleep 0.3 windowsize "$width" "$height"
quit

launch
await "the shipped game shows nothing" probe_is_lit
quit
