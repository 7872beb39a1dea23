# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts that play the game in a real window with xdotool share, sourced by them.

# click X Y [SECONDS]: clicks there, then waits for the screen to answer, half a second unless said.
click() { xdotool mousemove "$1" "$2" click 1 && sleep "${3:-0.5}"; }

# wait_for SECONDS CONDITION...: runs the condition twice a second until it holds.
wait_for() {
  local tries=$(($1 * 2))
  shift
  until "$@"; do
    ((--tries > 0)) || return 1
    sleep 0.5
  done
}

# Reads the X server's frame buffer (Xvfb_screen0): "colour X Y" prints the colour there as
# RRGGBB; "near X Y RRGGBB DX DY SLACK" holds when a pixel on the way from X,Y to X+DX,Y+DY is
# within SLACK of that colour on each channel.
screen() {
  /usr/bin/python3 - "$@" <<'END'
import struct, sys
dump = open("Xvfb_screen0", "rb").read()
header = struct.unpack_from(">25I", dump)
def colour(x, y):
    at = header[0] + 12 * header[19] + y * header[12] + 4 * x
    return dump[at:at + 3][::-1]
x, y = int(sys.argv[2]), int(sys.argv[3])
if sys.argv[1] == "colour":
    print(colour(x, y).hex())
    sys.exit()
wanted = bytes.fromhex(sys.argv[4])
dx, dy, slack = (int(value) for value in sys.argv[5:8])
steps = max(abs(dx), abs(dy), 1)
points = [(x + dx * i // steps, y + dy * i // steps) for i in range(steps + 1)]
near = lambda found: all(abs(a - b) < slack for a, b in zip(found, wanted))
sys.exit(0 if any(near(colour(*p)) for p in points) else 1)
END
}
colour() { screen colour "$1" "$2"; }
# shows X Y RRGGBB [DX DY]: whether about that colour shows there, or on the few pixels from there
# on the way DX,DY, within colour_slack (24 unless set) on each channel.
shows() { screen near "$1" "$2" "$3" "${4:-0}" "${5:-0}" "${colour_slack:-24}"; }
hides() { ! shows "$@"; }

# A script that finds controls by the colours of their art ends here as skipped under SDL's own
# software renderer, whose seams and sampling draw those colours otherwise.
needs_drawn_colours() {
  [[ ${SDL_RENDER_DRIVER:-} != software ]] && return
  echo "the software renderer draws the art's colours otherwise" && exit 77
}
