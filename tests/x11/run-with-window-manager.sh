#!/usr/bin/env bash
# Runs a test program on a virtual X display with a real window manager (Xvfb and openbox), as
# a person's desktop would show its windows; the program gives its input with xdotool.
#
#   run-with-window-manager.sh PROGRAM [ARGS...]
#
# The display is the first free one of $BELVO_X_DISPLAYS (default "64 65"). Exits 77, which the
# test command counts as skipped, when Xvfb, openbox, xdotool or xprop is missing; every one of
# them is in deps/debian-packages.txt, so scripts/install-deps brings them.
set -euo pipefail

for tool in Xvfb openbox xdotool xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (scripts/install-deps installs it)" >&2
        exit 77
    fi
done

scratch="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

# Waits up to five seconds for `check` to succeed while the process `pid` lives.
wait_for() {
    local pid="$1"
    shift
    for _ in $(seq 50); do
        "$@" >/dev/null 2>&1 && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

display=""
for number in ${BELVO_X_DISPLAYS:-64 65}; do
    [[ -e "/tmp/.X${number}-lock" || -e "/tmp/.X11-unix/X${number}" ]] && continue
    Xvfb ":${number}" -screen 0 1024x768x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
    pid=$!
    if wait_for "$pid" xprop -display ":${number}" -root _NET_SUPPORTING_WM_CHECK; then
        pids+=("$pid")
        display=":${number}"
        break
    fi
    kill "$pid" 2>/dev/null || true
done
if [[ -z "$display" ]]; then
    echo "no free X display among ${BELVO_X_DISPLAYS:-64 65}" >&2
    exit 1
fi
export DISPLAY="$display"

# openbox's stock configuration, whatever the user's own says.
XDG_CONFIG_HOME="$scratch" openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
pids+=("$!")
if ! wait_for "$!" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'; then
    echo "openbox did not start on $display:" >&2
    cat "$scratch/openbox.log" >&2
    exit 1
fi

QT_QPA_PLATFORM=xcb "$@"
