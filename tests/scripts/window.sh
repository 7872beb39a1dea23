#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game in a real window, and checks how it refuses to start.
set -euo pipefail
game=$1/lantern-lane
source "$(dirname "$0")/lib/xvfb.bash" 1136x640 "$@"
source "$(dirname "$0")/lib/clicks.bash"

refuses() {
  local words=$1 said
  shift
  if said=$("$@" 2>&1); then echo "no failure: $*" && exit 1; fi
  [[ $said == lantern-lane:*"$words"* && $said != *$'\n'* ]] || { echo "unclear: $said" && exit 1; }
}
# Once the command line is read, a refusal is also told in a window of its own, which Return closes.
refuses_in_window() {
  "$@" &
  running=$!
  local box
  box=$(timeout 60 xdotool search --sync --onlyvisible --pid "$running" | head -1)
  [[ -n $box ]] || { echo "no window tells why: $*" && exit 1; }
  xdotool windowfocus --sync "$box" key Return
  wait "$running"
}
refuses 'data folder' refuses_in_window "$game" --data-dir /dev/null/data
refuses display timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir data

# Waits for the middle of the screen to show the colour.
await_colour() {
  for _ in {1..240}; do
    [[ $(colour 568 320) == "$1" ]] && return
    sleep 0.5
  done
  echo "the screen is $(colour 568 320), not $1" && exit 1
}

SDL_VIDEODRIVER=x11 "$game" --data-dir data --scene Fixture/Switch &
running=$!
await_colour ff0000
xdotool mousemove 568 320 sleep 0.5 mousedown 1 sleep 0.2 mouseup 1
await_colour 00ff00

# The windowed game keeps its log, in the data folder when one was chosen for all.
kill "$running" && wait "$running" 2>/dev/null || true
SDL_VIDEODRIVER=x11 "$game" --data-dir logged &
running=$!
for _ in {1..240}; do
  grep -q "Change Scene : TITLE_SCENE" logged/lantern-lane.log 2>/dev/null && exit 0
  sleep 0.5
done
echo "the game wrote no log" && exit 1
