#!/usr/bin/env bash
# The wizard as a person meets it, on a real X server (Xvfb) with a window manager and input
# through the X server (xdotool): the splash, then panel 0 where the splash stood; a form name
# typed, Next, Back, the window resized with its controls following, Cancel; then the store
# holds the window's new size, and a second run opens the window there. A third run drags the
# small form onto the grid with the mouse and copies a check box's name to the X clipboard.
#
#   wizard_e2e.sh BELVO-WIZARD BELVO-XSHOT
#
# A third run, on a fresh store, takes the shortest path to the code for a new form, presses its
# Copy button and reads the X clipboard back: what another program pastes is the box's text, byte
# for byte, with its 13 10 line ends.
#
# The X display is :66 unless BELVO_X_DISPLAY names another number.
set -euo pipefail

wizard="$1"
xshot="$2"
number="${BELVO_X_DISPLAY:-66}"
export DISPLAY=":$number"
# The test command runs everything offscreen; this test is about the real screen.
export QT_QPA_PLATFORM=xcb
work="$(mktemp -d)"
export XDG_CONFIG_HOME="$work/config"
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "wizard_e2e: $*" >&2
    "$xshot" "$work/failed.png" 2>/dev/null && cp "$work/failed.png" "${TMPDIR:-/tmp}/wizard_e2e_failed.png" &&
        echo "wizard_e2e: the screen is in ${TMPDIR:-/tmp}/wizard_e2e_failed.png" >&2
    exit 1
}

for tool in Xvfb openbox xdotool xclip; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps installs it)"
done
[[ -e "/tmp/.X11-unix/X$number" ]] && fail "display $DISPLAY is taken; set BELVO_X_DISPLAY"

Xvfb "$DISPLAY" -screen 0 1280x960x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [[ -e "/tmp/.X11-unix/X$number" ]] && break; sleep 0.1; done
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 0.5

# Waits until `condition` (a command) succeeds, for at most five seconds.
within() {
    local what="$1"
    shift
    for _ in $(seq 50); do "$@" && return 0; sleep 0.1; done
    fail "$what"
}

start() {
    "$wizard" >>"$work/wizard.log" 2>&1 &
    app=$!
    pids+=($app)
    within "no wizard window appeared" visible
    # The splash stands where the window opens and bears the same name: wait until it is gone,
    # so that the window found is the wizard's and not the splash on its way out.
    within "the splash did not give way to the wizard window" one_visible
    window="$(xdotool search --onlyvisible --name '^Belvo Wizard$' | head -1)"
}
one_visible() {
    sleep 0.2
    [[ "$(xdotool search --onlyvisible --name '^Belvo Wizard$' 2>/dev/null | wc -l)" == 1 ]]
}
visible() { xdotool search --onlyvisible --name '^Belvo Wizard$' >/dev/null 2>&1; }
start
# The splash came first: its window, named alike, is still known to the server, unmapped.
splashes="$(xdotool search --name '^Belvo Wizard$' | grep -vx "$window" | wc -l)"
[[ "$splashes" -ge 1 ]] || fail "no splash window was ever made"
sleep 0.5

# Pixels of the window, relative to its inner area; a control's place in twips is 15 per pixel.
pixel() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    "$xshot" --pixel $((X + $1)) $((Y + $2))
}
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.3
}
# The middle of the centre cell of panel 3's grid: dark cyan there, the window's grey on panel 0.
cyan_cell() { [[ "$(pixel 236 123)" == "#008080" ]]; }
no_cyan_cell() { ! cyan_cell; }

within "panel 0 shows the grid of panel 3" no_cyan_cell
click 303 50  # txtFormName
xdotool type --delay 20 "frmOrders"
xdotool key Return  # Next, the default button: All Resize leads to panel 3
within "Next did not lead to panel 3" cyan_cell
click 281 221  # cmdBack
within "Back did not return to panel 0" no_cyan_cell

# Twice the design size. The panels are enlarged and take the height the window gains, so the
# buttons at the foot keep their height and their distance from the bottom; across, every
# control doubles.
xdotool windowsize "$window" 908 468
resized() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [[ "$WIDTH" == 908 && "$HEIGHT" == 468 ]]
}
within "the window did not take its new size" resized
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
closed_at="$X,$Y"
click 844 455  # where Cancel has moved to; the design place is 422, 221
ended() { ! kill -0 "$app" 2>/dev/null; }
within "Cancel, where the resize put it, did not end the program" ended

ini="$XDG_CONFIG_HOME/Belvo/Belvo Wizard.ini"
[[ -f "$ini" ]] || fail "nothing was stored"
grep -qx 'Width=13740' "$ini" || fail "stored width is not 908 px plus the frame: $(cat "$ini")"
grep -qx 'Height=7425' "$ini" || fail "stored height is not 468 px plus the frame: $(cat "$ini")"

# The second run: the window opens where and as large as the first was closed.
start
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ "$X,$Y $WIDTH x $HEIGHT" == "$closed_at 908 x 468" ]] ||
    fail "the second run opened at $X,$Y $WIDTH x $HEIGHT, not at $closed_at 908 x 468"
# Through the X server's own input, as a keyboard types it: a key sent to the window itself
# ends the program on its press, and the release then finds no window.
xdotool windowfocus --sync "$window" key Escape
within "Esc did not end the second run" ended

# The code for a new form, copied and pasted elsewhere.
copy_and_paste() {
    export XDG_CONFIG_HOME="$work/fresh-config"
    start
    sleep 0.5
    click 303 50  # txtFormName
    xdotool type --delay 20 "Form1"
    xdotool key alt+i  # "Only Resolution &Independence"
    xdotool key Return  # Next: straight to the code for a new form
    xdotool key alt+c  # "&Copy", the only one on the panel shown
    printf '%s\r\n' "Private CBVForm1 As New CBelvo " "" "Private Sub Form_Load()" \
        "   Set CBVForm1.Form = Me" "End Sub" "" "Private Sub Form_Resize()" \
        "   CBVForm1.Resize" "End Sub" "" "Private Sub Form_Unload(Cancel As Integer)" \
        "   Set CBVForm1 = Nothing" "End Sub" >"$work/expected.txt"
    pasted() {
        xclip -selection clipboard -o >"$work/pasted.txt" 2>/dev/null &&
            cmp -s "$work/expected.txt" "$work/pasted.txt"
    }
    for _ in $(seq 50); do pasted && break; sleep 0.1; done
    pasted || fail "the clipboard does not hold the code byte for byte: $(od -c "$work/pasted.txt" | head -8)"
    xdotool windowfocus --sync "$window" key Escape
    within "Esc did not end the third run" ended
}
copy_and_paste
echo "wizard_e2e: splash, panel 0, Next, Back, resize, Cancel, the second run, and the code pasted from the clipboard as expected"

# The default-position and memory panels on a first run at the design size: the small form
# dragged by the mouse through the X server onto the centre cell and on to the bottom right cell,
# and the toggle-memory check box's name copied to the X clipboard, exactly, with no line end.
placement_steps() {
    command -v xclip >/dev/null || fail "xclip is missing (scripts/install-deps installs it)"
    export XDG_CONFIG_HOME="$work/placement-config"
    start
    sleep 0.5
    # The inner area's origin on the screen as the pointer finds it, moved to the window's 0, 0
    # (the window manager's frame makes the reported geometry differ from it).
    xdotool mousemove --window "$window" 0 0
    eval "$(xdotool getmouselocation --shell)"
    local left=$X top=$Y
    colour_at() { "$xshot" --pixel $((left + $1)) $((top + $2)) 2>/dev/null; }
    # The middles of the centre and the bottom right cells of panel 3's grid: dark cyan while
    # empty.
    empty() { [[ "$(colour_at "$1" "$2")" == "#008080" ]]; }
    filled() { ! empty "$1" "$2"; }
    # Pressed at one point, moved in steps so that the outline follows, released at another.
    drag() {
        xdotool mousemove --window "$window" "$1" "$2" mousedown 1
        sleep 0.2
        local step
        for step in 1 2 3 4; do
            xdotool mousemove --window "$window" $(($1 + ($3 - $1) * step / 4)) \
                $(($2 + ($4 - $2) * step / 4))
            sleep 0.05
        done
        xdotool mouseup 1
        sleep 0.3
    }

    click 344 221  # Next: panel 3
    within "Next did not lead to panel 3" empty 234 121
    empty 287 162 || fail "the bottom right cell is not empty at the start"
    drag 75 89 234 121  # the small form, at 480, 600 in the screen picture, onto the centre
    within "the small form did not land on the centre cell" filled 234 121
    drag 234 121 287 162
    within "the centre cell did not empty when its form was dragged on" empty 234 121
    within "the small form did not land on the bottom right cell" filled 287 162

    click 344 221  # panel 4
    click 344 221  # panel 5
    click 177 65   # chkRemember
    click 196 93   # chkUserRemember, enabled by it
    click 392 163  # cmdRemCopy, enabled by that
    copied() {
        [[ "$(xclip -o -selection clipboard 2>/dev/null | od -An -c | tr -d ' \n')" == chkBVMemory ]]
    }
    within "the X clipboard does not hold exactly chkBVMemory" copied
    xdotool windowfocus --sync "$window" key Escape
    within "Esc did not end the fourth run" ended
    echo "wizard_e2e: the small form dragged through two cells and the memory box's name copied"
}
placement_steps

# The developer's own form: the example form opened through the file dialog (its path typed into
# it), its name and its code found in the answers (the declarations copied on panel 9 name its
# instance), then previewed from the code panel in a window of its own that follows a resize and
# closes without ending the wizard.
open_form_steps() {
    local example
    example="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/docs/examples/frmOrders.frm"
    export XDG_CONFIG_HOME="$work/open-form-config"
    start
    sleep 0.5
    click 303 50  # txtFormName, so that the window has the keyboard
    xdotool key alt+o  # "&Open Form..."
    dialog_shown() { xdotool search --onlyvisible --name '^Open Form$' >/dev/null 2>&1; }
    within "Open Form... showed no file dialog" dialog_shown
    sleep 0.5
    xdotool type --delay 10 "$example"
    xdotool key Return
    dialog_gone() { ! dialog_shown; }
    within "the file dialog did not close on the typed path" dialog_gone
    sleep 0.3
    xdotool key alt+i  # "Only Resolution &Independence"
    xdotool key Return  # Next: the form has code, so the code for an old form
    sleep 0.3
    xdotool key alt+c  # "&Copy": the declarations
    declared() {
        [[ "$(xclip -selection clipboard -o 2>/dev/null)" == "Private CBVfrmOrders As New CBelvo "* ]]
    }
    within "the opened form's name did not reach the code on panel 9" declared
    xdotool key alt+v  # "Pre&view"
    preview_shown() { xdotool search --onlyvisible --name '^Orders$' >/dev/null 2>&1; }
    within "Preview showed no window of the form" preview_shown
    local preview
    preview="$(xdotool search --onlyvisible --name '^Orders$' | head -1)"
    xdotool windowsize "$preview" 600 420
    preview_resized() {
        eval "$(xdotool getwindowgeometry --shell "$preview")"
        [[ "$WIDTH" == 600 && "$HEIGHT" == 420 ]]
    }
    within "the preview did not take its new size" preview_resized
    sleep 0.5
    xdotool windowclose "$preview"
    within "the preview's window did not close" eval '! preview_shown'
    kill -0 "$app" 2>/dev/null || fail "closing the preview ended the wizard"
    xdotool windowfocus --sync "$window" key Escape
    within "Esc did not end the run with the preview" ended
    echo "wizard_e2e: the example form opened through the file dialog, its code copied and its preview resized"
}
open_form_steps
