#!/usr/bin/env bash
# The samples program in a real window on a virtual X display, driven through
# XTEST as a user would, its state read from the line it prints after every
# frame (--report). It visits every scene, checking a screenshot of each for
# content and that the panel fits the window; pauses and steps (exactly one
# frame per O); pans with the arrow keys; presses on a particle while paused
# and drags it, and it must end where the mouse let go; zooms with the wheel,
# but not over the panel, whose scroll each scene starts at the top; saves
# and restores with F5 and F9 and with the panel's buttons, the frame count
# going back; sets the panel's sub-steps and sweep, and types a value into a
# slider; and closes through the window's close request with status 0.
#
# Nothing here depends on how many frames run in a given time, so a loaded
# machine only makes it slower: every act waits for the report to show the
# state it needs, every wait is bounded, and where the world must stand still
# the program is paused first.
#   real_window_test.sh SAMPLES CLOSEREQUEST SHOTDIR
# Run it under xvfb-run.
set -euo pipefail
samples=$1
closerequest=$2
shots=$3
rm -rf "$shots" && mkdir -p "$shots"  # only this run's pictures
report="$shots/report.txt"
# The window is 1280 by 720; the scenes take its left 900 pixels.
readonly width=1280 height=720 scenewidth=900
# Long enough for a machine busy with other work; a wait that runs out fails.
readonly patience=30

"$samples" --report >"$report" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Verlet samples$" | head -n 1)
[ -n "$window" ] || { echo "no samples window appeared"; exit 1; }
timeout 10 xdotool windowfocus --sync "$window"
read -r wx wy < <(xdotool getwindowgeometry "$window" | awk '/Position/ {split($2, p, ","); print p[1], p[2]}')

last() { tail -n 1 "$report"; }
field() { last | tr ' ' '\n' | sed -n "s/^$1=//p"; }
# The n-th of the comma-separated numbers of field $1, rounded to a pixel.
pixel() { field "$1" | awk -F, -v n="$2" '{ printf "%d", $n + 0.5 }'; }
# Waits for the report's field $1 to satisfy the awk test $2 on v (for a
# field of several numbers, p[1], p[2], ... are its parts).
expect() {
    local seen="" deadline=$((SECONDS + patience))
    while [ "$SECONDS" -lt "$deadline" ]; do
        seen=$(field "$1")
        if [ -n "$seen" ] &&
            awk -v v="$seen" "BEGIN { split(v, p, \",\"); exit !($2) }"; then return 0; fi
        sleep 0.05
    done
    echo "$1 is '$seen', expected $2 ($3)"
    exit 1
}
# Waits for the program to draw $1 more frames, paused or not: it prints a
# line after each.
frames() {
    local until=$(($(wc -l <"$report") + $1)) deadline=$((SECONDS + patience))
    while [ "$(wc -l <"$report")" -lt "$until" ]; do
        [ "$SECONDS" -lt "$deadline" ] || { echo "the program stopped drawing frames"; exit 1; }
        sleep 0.05
    done
}
# Clicks the panel control named by field $1, which must be shown whole
# inside the panel: in its middle, or 3 pixels in from its left or right end
# ($2: left or right).
click() {
    local box panel x
    box=$(field "$1")
    panel=$(field panel)
    awk -v b="$box" -v p="$panel" 'BEGIN { split(b, c, ","); split(p, w, ",");
        exit !(c[3] > 0 && c[1] >= w[1] && c[2] >= w[2] &&
               c[1] + c[3] <= w[1] + w[3] && c[2] + c[4] <= w[2] + w[4]) }' ||
        { echo "the panel's $1 control is not shown whole: $box in $panel"; exit 1; }
    case "${2:-middle}" in
        left) x=$(($(pixel "$1" 1) + 3)) ;;
        right) x=$(($(pixel "$1" 1) + $(pixel "$1" 3) - 3)) ;;
        *) x=$(($(pixel "$1" 1) + $(pixel "$1" 3) / 2)) ;;
    esac
    xdotool mousemove --sync $((wx + x)) $((wy + $(pixel "$1" 2) + $(pixel "$1" 4) / 2))
    frames 2  # the panel sees the mouse over the control before the button goes down
    xdotool click 1
}
pause() {
    xdotool key p
    expect paused "v == 1" "P pauses"
}
run() {
    xdotool key p
    expect paused "v == 0" "P runs again"
}

expect frame "v > 30" "the first scene runs"

# Every scene, turning with ] until it wraps around to the first: a
# screenshot with something on it besides the panel, and the panel inside
# the window, left no further than the part kept for it.
first=$(field scene)
for ((scene = 0; scene < 50; ++scene)); do
    name=$(field scene)
    [ "$scene" -gt 0 ] && [ "$name" = "$first" ] && break
    expect frame "v >= 5" "$name runs"
    shot="$shots/scene-$scene-$name.png"
    import -window root -crop "${width}x${height}+$wx+$wy" +repage "$shot"
    # The world's part of the window, left of the panel: its brightest pixel
    # and its number of colours.
    read -r bright colours < <(convert "$shot" -crop "$((scenewidth - 20))x$height+0+0" +repage \
        -format "%[fx:maxima] %k\n" info:)
    echo "scene $scene $name: brightest $bright, $colours colours, panel $(field panel)"
    awk -v b="$bright" -v c="$colours" 'BEGIN { exit !(b > 0.5 && c >= 2) }' ||
        { echo "the screenshot of $name shows nothing"; exit 1; }
    expect panel "p[1] >= $scenewidth && p[2] >= 0 && p[1] + p[3] <= $width && p[2] + p[4] <= $height" \
        "the panel of $name fits the window"
    xdotool key bracketright
    expect scene "v != \"$name\"" "] turns to the next scene"
done
[ "$scene" -ge 2 ] && [ "$scene" -lt 50 ] || { echo "] did not wrap around to $first"; exit 1; }
echo "visited $scene scenes"

# Pause, then one step per O.
pause
frame=$(field frame)
frames 10
[ "$(field frame)" = "$frame" ] || { echo "the frame count moved while paused"; exit 1; }
xdotool key o
expect frame "v == $frame + 1" "O takes one step"
frames 10
[ "$(field frame)" = "$((frame + 1))" ] || { echo "O took more than one step"; exit 1; }

# Still paused, press on the uppermost particle, wherever the scene has put
# it; then run, drag it to (400, 250) in the air and let go: it must be where
# the mouse let go.
expect top "p[1] >= 0 && p[2] >= 0 && p[1] < $scenewidth && p[2] < $height" "a particle in sight"
xdotool mousemove --sync $((wx + $(pixel top 1))) $((wy + $(pixel top 2)))
xdotool mousedown 1
expect held "v == 1" "pressing on a particle takes it"
run
read -r fromx fromy < <(field top | tr ',' ' ')
for step in $(seq 1 20); do
    xdotool mousemove --sync $((wx + 400 + (${fromx%.*} - 400) * (20 - step) / 20)) \
        $((wy + 250 + (${fromy%.*} - 250) * (20 - step) / 20))
done
expect last "(p[1] - 400) ^ 2 + (p[2] - 250) ^ 2 < 20 ^ 2" "the particle follows the mouse"
xdotool mouseup 1
expect held "v == 0" "letting go releases it"
# The first frame after the grip let go.
released=$(awk '/held=1/ { held = 1; next } held { print; exit }' "$report")
read -r px py < <(echo "$released" | tr ' ' '\n' | sed -n 's/^last=//p' | tr ',' ' ')
echo "let go at (400, 250), the particle at ($px, $py)"
awk -v x="$px" -v y="$py" 'BEGIN { exit !((x - 400) ^ 2 + (y - 250) ^ 2 < 20 ^ 2) }' ||
    { echo "the dragged particle is not where the mouse let go"; exit 1; }

# The wheel zooms in about the cursor.
zoom=$(field zoom)
xdotool mousemove --sync $((wx + 400)) $((wy + 400)) click 4
expect zoom "v > $zoom" "the wheel zooms in"

# The wheel over the panel scrolls the panel and never zooms the scene, not
# even at the first notch after the mouse comes over it from the scene.
zoom=$(field zoom)
xdotool mousemove --sync $((wx + $(pixel panel 1) + $(pixel panel 3) / 2)) $((wy + height / 2)) click 4
frames 3
[ "$(field zoom)" = "$zoom" ] || { echo "the wheel over the panel zoomed the scene"; exit 1; }
# Scrolled down, the panel opens at its top again in the next scene shown.
savey=$(pixel savebutton 2)
xdotool click --repeat 5 5
expect savebutton "int(p[2] + 0.5) != $savey" "the wheel scrolls the panel"
xdotool key bracketright
frames 3
xdotool key bracketleft
frames 3
expect savebutton "int(p[2] + 0.5) == $savey" "a scene opens with the panel at its top"

# The arrows move the eye: held right, the world moves left; held down, up.
read -r viewx viewy < <(field view | tr ',' ' ')
xdotool keydown Right
expect view "p[1] < $viewx && p[2] == $viewy" "the right arrow pans right"
xdotool keyup Right
xdotool keydown Down
expect view "p[2] < $viewy" "the down arrow pans down"
xdotool keyup Down

# Saving holds the scene at its frame and restoring puts that frame back:
# by F5 and F9, then by the panel's buttons. Paused at both ends, so the
# frame restored is exact.
saveandrestore() {
    local save=$1 restore=$2 saved
    pause
    saved=$(field frame)
    $save
    expect saved "v == $saved" "$save holds the frame"
    run
    expect frame "v >= $saved + 10" "the scene runs on after the save"
    pause
    $restore
    expect frame "v == $saved" "$restore puts the frame count back to the save's"
    run
}
savekey() { xdotool key F5; }
restorekey() { xdotool key F9; }
savebutton() { click savebutton; }
restorebutton() { click restorebutton; }
saveandrestore savekey restorekey
saveandrestore savebutton restorebutton

# The panel's settings: sub-steps from the slider's right end and back from
# its left end; the sweep on and off again.
click substepsslider right
expect substeps "v == 16" "the sub-steps slider's right end"
click substepsslider left
expect substeps "v == 1" "the sub-steps slider's left end"
click sweepcheckbox
expect sweep "v == 1" "the sweep's checkbox ticks"
click sweepcheckbox
expect sweep "v == 0" "the sweep's checkbox clears"

# A value typed into a slider (Ctrl+click) and entered with a quick Return:
# the keys typed go to the field, not the program; a value past the slider's
# end is held to it; and the Return lets the field go, so that the next key
# is the program's again.
typeinto() {
    xdotool keydown ctrl
    click "$1"
    xdotool keyup ctrl
    frames 2
    xdotool type "$2"
    frames 3
    xdotool key Return
}
typeinto substepsslider p99
expect substeps "v == 16" "a value typed past the slider's end is held to it"
[ "$(field paused)" = 0 ] || { echo "a key typed into a field reached the program"; exit 1; }
pause
run
typeinto substepsslider 3
expect substeps "v == 3" "a value typed and entered"
pause

# The window's close button ends the program with status 0.
"$closerequest" "$window"
status=0
deadline=$((SECONDS + patience))
while kill -0 "$pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "a close request did not end the program"; exit 1; }
    sleep 0.1
done
wait "$pid" || status=$?
trap - EXIT
[ "$status" -eq 0 ] || { echo "the program ended with status $status"; exit 1; }
echo "closed with status 0"
