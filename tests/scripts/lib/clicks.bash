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

# colour X Y: the colour there, as RRGGBB, from the X server's frame buffer (Xvfb_screen0).
colour() {
  /usr/bin/python3 - "$1" "$2" <<'END'
import struct, sys
dump = open("Xvfb_screen0", "rb").read()
header = struct.unpack_from(">25I", dump)
at = header[0] + 12 * header[19] + int(sys.argv[2]) * header[12] + 4 * int(sys.argv[1])
print(dump[at:at + 3][::-1].hex())
END
}

# A script that finds controls by the colours of their art ends here as skipped under SDL's own
# software renderer, whose seams and sampling draw those colours otherwise.
needs_drawn_colours() {
  [[ ${SDL_RENDER_DRIVER:-} != software ]] && return
  echo "the software renderer draws the art's colours otherwise" && exit 77
}
