#!/bin/sh
# belvo-replay --show where no display can be reached: Qt would abort at start; the player must
# end with its fault status, 2, after the scenario's lines, and say why in one line of its own.
# Usage: show_without_display.sh BELVO_REPLAY SCENARIO.json
set -u
replay="$1"
scenario="$2"
out="$(mktemp)"
err="$(mktemp)"
trap 'rm -f "$out" "$err"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$replay" --show "$scenario" >"$out" 2>"$err"
status=$?
cat "$err"
if [ "$status" -ne 2 ]; then
    echo "show_without_display: exit status $status, not 2" >&2
    exit 1
fi
if ! grep -q '^belvo-replay: --show cannot open windows: ' "$err"; then
    echo "show_without_display: no message of the player's own on stderr" >&2
    exit 1
fi
if ! "$replay" "$scenario" | cmp -s - "$out"; then
    echo "show_without_display: the scenario's lines differ from a replay without --show" >&2
    exit 1
fi
