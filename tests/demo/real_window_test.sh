#!/usr/bin/env bash
# The sandbox in a real window on a virtual X display: keys go in through
# XTEST, a screenshot must show the particles and the count line, and holding
# Escape must end the program with status 0.
#   real_window_test.sh SANDBOX SCREENSHOT
# Run it under xvfb-run.
set -euo pipefail
sandbox=$1
screenshot=$2

"$sandbox" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Verlet sandbox$" | head -n 1)
xdotool windowfocus --sync "$window"
sleep 1
# Without a --window argument xdotool types through XTEST, as a keyboard would.
for key in d c space; do
    xdotool key "$key"
    sleep 0.3
done
sleep 2
import -window root "$screenshot"

# Brightest value (0..1) of a region of the window's picture.
brightest() {
    convert "$screenshot" -crop "$1" +repage -colorspace gray -format "%[fx:maxima]" info:
}
mean() {
    convert "$screenshot" -crop "$1" +repage -colorspace gray -format "%[fx:mean]" info:
}
read -r x y < <(xdotool getwindowgeometry "$window" | awk '/Position/ {split($2, p, ","); print p[1], p[2]}')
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
wait "$pid" || status=$?
trap - EXIT
echo "exit status $status"
[ "$status" -eq 0 ]
