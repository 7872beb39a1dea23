#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the tutorial's first steps in a real window of 1136 x 640 and, while the guide's hole shows
# the adventure button, drags the window squarer and back: the hole's gold frame must stand around
# the button where a start at each size shows it.
set -euo pipefail
build=$(realpath "$1")
journeys=$(realpath "$(dirname "$0")/../journeys")
source "$(dirname "$0")/lib/xvfb.bash" 1136x768 "$@"
source "$(dirname "$0")/lib/clicks.bash"

# A new player past the terms, the name and the downloads, on today's clock, so that the game
# offers the day's bonus no more and the tutorial begins as the lobby opens.
printf 'include %s\n' "$journeys/steps/register.play" "$journeys/steps/enter.play" >ready.play
"$build/lantern-lane-play" --now "$(date -u +%Y-%m-%dT%H:%M:%SZ)" --data-dir data ready.play

# Whether the frame buffer holds the frame's gold (#ffd447) on row Y between X1 and X2 and on
# column X between Y1 and Y2: its left and top edges.
framed() {
  /usr/bin/python3 - "$@" <<'END'
import struct, sys
dump = open("Xvfb_screen0", "rb").read()
header = struct.unpack_from(">25I", dump)
def gold(x, y):
    at = header[0] + 12 * header[19] + y * header[12] + 4 * x
    return all(abs(a - b) < 8 for a, b in zip(dump[at:at + 3][::-1], (0xff, 0xd4, 0x47)))
row, x1, x2, column, y1, y2 = map(int, sys.argv[1:])
sys.exit(0 if any(gold(x, row) for x in range(x1, x2)) and
         any(gold(column, y) for y in range(y1, y2)) else 1)
END
}
# The frame around the adventure button, at the bottom right, at each size.
at_1136x640() { framed 550 780 800 966 462 482; }
at_1024x768() { framed 678 703 720 854 607 625; }

# The news dialog: its cream foot and the orange of its next button.
news() {
  /usr/bin/python3 - <<'END'
import struct, sys
dump = open("Xvfb_screen0", "rb").read()
header = struct.unpack_from(">25I", dump)
def colour(x, y):
    at = header[0] + 12 * header[19] + y * header[12] + 4 * x
    return tuple(dump[at:at + 3][::-1])
near = lambda found, wanted: all(abs(a - b) < 12 for a, b in zip(found, wanted))
sys.exit(0 if near(colour(300, 595), (0xff, 0xf4, 0xdc)) and
         near(colour(925, 560), (0xff, 0xbe, 0x46)) else 1)
END
}

SDL_VIDEODRIVER=x11 "$build/lantern-lane" --data-dir data --size 1136x640 &
running=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$running" | head -1)
# With no window manager to place it, the window goes to the top left, where the clicks and the
# frame buffer's points are counted from.
xdotool windowmove --sync "$window" 0 0
# Taps through the title, the news and the guide's first words, where none of them has a control.
step() {
  at_1136x640 && return
  if news; then click 925 560 1; else click 400 300 1; fi
  return 1
}
wait_for 120 step || { echo "no hole around the adventure button" && exit 1; }

xdotool windowsize "$window" 1024 768
wait_for 20 at_1024x768 || { echo "the hole stays where it was at 1024x768" && exit 1; }
xdotool windowsize "$window" 1136 640
wait_for 20 at_1136x640 || { echo "the hole does not come back at 1136x640" && exit 1; }
