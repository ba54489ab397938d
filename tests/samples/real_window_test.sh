#!/usr/bin/env bash
# The samples program in a real window on a virtual X display, driven through
# XTEST as a user would, its state read from the line it prints after every
# frame (--report). It visits every scene and checks a screenshot of each for
# content; pauses and steps (exactly one frame per O); drags a particle, which
# must end where the mouse let go; zooms with the wheel; saves the scene with
# F5 and restores it with F9, the frame count going back; and closes through
# the window's close request with status 0. Every wait is bounded.
#   real_window_test.sh SAMPLES CLOSEREQUEST SHOTDIR
# Run it under xvfb-run.
set -euo pipefail
samples=$1
closerequest=$2
shots=$3
rm -rf "$shots" && mkdir -p "$shots"  # only this run's pictures
report="$shots/report.txt"

"$samples" --report >"$report" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Verlet samples$" | head -n 1)
[ -n "$window" ] || { echo "no samples window appeared"; exit 1; }
timeout 10 xdotool windowfocus --sync "$window"
read -r wx wy < <(xdotool getwindowgeometry "$window" | awk '/Position/ {split($2, p, ","); print p[1], p[2]}')

last() { tail -n 1 "$report"; }
field() { last | tr ' ' '\n' | sed -n "s/^$1=//p"; }
# Waits up to five seconds for the report's field $1 to satisfy the awk test $2 (on v).
expect() {
    local seen="" deadline=$((SECONDS + 5))
    while [ "$SECONDS" -lt "$deadline" ]; do
        seen=$(field "$1")
        if [ -n "$seen" ] && awk -v v="$seen" "BEGIN { exit !($2) }"; then return 0; fi
        sleep 0.1
    done
    echo "$1 is '$seen', expected $2 ($3)"
    exit 1
}

expect frame "v > 30" "the first scene runs"

# Every scene, turning with ] until it wraps around to the first: a
# screenshot with something on it besides the panel.
first=$(field scene)
for ((scene = 0; scene < 50; ++scene)); do
    name=$(field scene)
    [ "$scene" -gt 0 ] && [ "$name" = "$first" ] && break
    sleep 1
    shot="$shots/scene-$scene-$name.png"
    import -window root -crop "1280x720+$wx+$wy" +repage "$shot"
    # The world's part of the window, left of the panel: its brightest pixel
    # and its number of colours.
    read -r bright colours < <(convert "$shot" -crop 880x720+0+0 +repage \
        -format "%[fx:maxima] %k\n" info:)
    echo "scene $scene $name: brightest $bright, $colours colours"
    awk -v b="$bright" -v c="$colours" 'BEGIN { exit !(b > 0.5 && c >= 2) }' ||
        { echo "the screenshot of $name shows nothing"; exit 1; }
    xdotool key bracketright
    expect scene "v != \"$name\"" "] turns to the next scene"
done
[ "$scene" -ge 2 ] && [ "$scene" -lt 50 ] || { echo "] did not wrap around to $first"; exit 1; }
echo "visited $scene scenes"

# Pause, then one step per O.
xdotool key p
expect paused "v == 1" "P pauses"
sleep 0.3
frame=$(field frame)
sleep 0.3
[ "$(field frame)" = "$frame" ] || { echo "the frame count moved while paused"; exit 1; }
xdotool key o
expect frame "v == $frame + 1" "O takes one step"
sleep 0.5
[ "$(field frame)" = "$((frame + 1))" ] || { echo "O took more than one step"; exit 1; }
xdotool key p
expect paused "v == 0" "P runs again"

# Drag a particle out of the sandbox's column, up and to the left into the
# air, and let go: it must be where the mouse let go.
xdotool mousemove --sync $((wx + 660)) $((wy + 600))
xdotool mousedown 1
expect held "v == 1" "pressing on the column takes a particle"
for step in $(seq 1 20); do
    xdotool mousemove --sync $((wx + 660 - 13 * step)) $((wy + 600 - 35 * step / 2))
    sleep 0.05
done
sleep 1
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

# F5 holds the scene in memory and F9 puts it back, its frame count with it.
before=$(field frame)
xdotool key F5
expect frame "v >= $before + 60" "the scene runs on after F5"
xdotool key F9
expect frame "v < $before + 30" "F9 puts the frame count back to the save's"

# The window's close button ends the program with status 0.
"$closerequest" "$window"
status=0
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && { echo "a close request did not end the program"; exit 1; }
wait "$pid" || status=$?
trap - EXIT
[ "$status" -eq 0 ] || { echo "the program ended with status $status"; exit 1; }
echo "closed with status 0"
