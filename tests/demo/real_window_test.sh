#!/usr/bin/env bash
# The sandbox in a real window on a virtual X display: keys go in through
# XTEST and their effects are read off the screen. The count line must read
# 1214 at the start, one more after D, 100 more after C, and 3 more after a
# release and a re-arm by the space bar; a screenshot must show the particles;
# holding Escape must end the program with status 0. Nothing depends on how
# many frames run in a given time: each key's effect is waited for on the
# screen, and every wait is bounded.
#   real_window_test.sh SANDBOX SCREENSHOT TESSERACT
# Run it under xvfb-run.
set -euo pipefail
sandbox=$1
screenshot=$2
tesseract=$3

"$sandbox" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Verlet sandbox$" | head -n 1)
[ -n "$window" ] || { echo "no sandbox window appeared"; exit 1; }
timeout 10 xdotool windowfocus --sync "$window"
read -r x y < <(xdotool getwindowgeometry "$window" | awk '/Position/ {split($2, p, ","); print p[1], p[2]}')

# The number on the count line, read by OCR from the window's top-left corner
# (white text at (1, 40)), enlarged and turned dark on light.
count() {
    import -window root -crop "200x24+$x+$((y + 38))" +repage \
        -colorspace gray -negate -resize 300% "$screenshot.count.png"
    "$tesseract" "$screenshot.count.png" - --psm 7 2>/dev/null | sed -n 's/^Particles: *\([0-9]*\).*/\1/p'
}
# Waits up to $2 seconds for the count line to read $1.
waitcount() {
    local deadline=$((SECONDS + $2))
    while [ "$SECONDS" -lt "$deadline" ]; do
        [ "$(count)" = "$1" ] && return 0
        sleep 0.2
    done
    return 1
}
expectcount() {
    waitcount "$1" 30 || { echo "the count line reads '$(count)', expected $1 ($2)"; exit 1; }
    echo "count $1"
}

expectcount 1214 "the scene at the start"
# Without a --window argument xdotool types through XTEST, as a keyboard would.
xdotool key d
expectcount 1215 "after D, a heavy ball"
xdotool key c
expectcount 1315 "after C, a block of 100"
# The first Space releases the projectile and the next re-arms with a new one
# of 3. The sandbox acts on one Space a frame, so two presses that reach the
# same frame count as one; the count moves only at the re-arm, so press again
# while it has not moved. A press after the re-arm only releases again.
rearmed=""
for _ in 1 2 3 4 5 6; do
    xdotool key space
    if waitcount 1318 2; then rearmed=yes; break; fi
done
[ -n "$rearmed" ] || { echo "the count line reads '$(count)', expected 1318 (after a release and a re-arm)"; exit 1; }
echo "count 1318"
import -window root "$screenshot"

# Brightest value (0..1) of a region of the window's picture.
brightest() {
    convert "$screenshot" -crop "$1" +repage -colorspace gray -format "%[fx:maxima]" info:
}
mean() {
    convert "$screenshot" -crop "$1" +repage -colorspace gray -format "%[fx:mean]" info:
}
# The count line's corner, the column of particles, and a mostly black window.
text=$(brightest "150x22+$((x + 1))+$((y + 40))")
column=$(brightest "100x200+$((x + 720))+$((y + 500))")
sky=$(mean "1024x768+$x+$y")
echo "text $text column $column sky $sky"
awk -v t="$text" -v c="$column" -v s="$sky" 'BEGIN { exit !(t > 0.9 && c > 0.9 && s < 0.25) }' ||
    { echo "the screenshot does not show the sandbox"; exit 1; }

xdotool keydown Escape
status=0
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
xdotool keyup Escape
kill -0 "$pid" 2>/dev/null && { echo "holding Escape for 5 seconds did not end the program"; exit 1; }
wait "$pid" || status=$?
trap - EXIT
echo "exit status $status"
[ "$status" -eq 0 ]
