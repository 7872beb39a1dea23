#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game full screen on a display without a window manager, which grants no full screen,
# and then gives the window another size, as a window manager might: the title must fill the
# window, whatever its size. With SHOTS=DIR the frames are kept there as PNG files.
set -euo pipefail
game=$1/lantern-lane
source "$(dirname "$0")/lib/xvfb.bash" 1920x1080 "$@"

# Whether the frame buffer shows the title laid out for a window of W x H at the top left: the
# terms dialog, 700 x 420 units of a layout at least 640 high and 1136 wide, is cream on both sides
# of its text, every edge of the window is drawn, and beyond it lies the black root window.
title_fills() {
  /usr/bin/python3 - "$@" <<'END'
import struct, sys
dump = open("Xvfb_screen0", "rb").read()
header = struct.unpack_from(">25I", dump)
def colour(x, y):
    at = header[0] + 12 * header[19] + y * header[12] + 4 * x
    return tuple(dump[at:at + 3][::-1])
width, height = int(sys.argv[1]), int(sys.argv[2])
unit = min(height / 640, width / 1136)
cream = [(round(width / 2 + side * 300 * unit), round(height / 2 - 88 * unit)) for side in (-1, 1)]
edges = [(x, y) for x in (3, width // 2, width - 4) for y in (3, height // 2, height - 4)]
beyond = [(x, y) for x, y in ((width + 40, height // 2), (width // 2, height + 40))
          if x < header[4] and y < header[5]]
near = lambda found, wanted: all(abs(a - b) < 12 for a, b in zip(found, wanted))
shown = (all(near(colour(*p), (0xff, 0xf4, 0xdc)) for p in cream)
         and all(colour(*p) != (0, 0, 0) for p in edges)
         and all(colour(*p) == (0, 0, 0) for p in beyond))
sys.exit(0 if shown else 1)
END
}

# Saves the frame buffer as NAME.png.
shot() {
  /usr/bin/python3 - "${SHOTS:-.}/$1.png" <<'END'
import struct, sys, zlib
dump = open("Xvfb_screen0", "rb").read()
header = struct.unpack_from(">25I", dump)
width, height, line = header[4], header[5], header[12]
start = header[0] + 12 * header[19]
rows = b"".join(b"\0" + bytes(dump[start + y * line + 4 * x + c] for x in range(width)
                              for c in (2, 1, 0)) for y in range(height))
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
with open(sys.argv[1], "wb") as png:
    png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
              + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
END
}

await_title() {
  for _ in {1..240}; do
    title_fills "$1" "$2" && return
    sleep 0.5
  done
  shot failed
  echo "the title does not fill the window of ${1}x$2" && exit 1
}

SDL_VIDEODRIVER=x11 "$game" --data-dir data --fullscreen &
running=$!
await_title 1920 1080
shot fullscreen

window=$(xdotool search --sync --pid "$running" | head -n 1)
xdotool windowsize "$window" 1024 768
await_title 1024 768
shot smaller
