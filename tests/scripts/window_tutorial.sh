#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A new player starts the game in a wide window and follows the tutorial's first steps with the
# mouse, and the window takes another shape at each of the guide's holes on the way: each hole must
# stand on its control at the new shape and pass the click on, as far as the first stage's lobby.
# With SHOTS=DIR the window at each hole is kept there as NAME.xwd.
set -euo pipefail
game=$1/lantern-lane
source "$(dirname "$0")/lib/xvfb.bash" 2560x1080 "$@"
source "$(dirname "$0")/lib/clicks.bash"
needs_drawn_colours

# press X Y COLOUR WHAT: waits for the control there to show, in its colour, and clicks it once
# the dialog around it has come to rest and takes clicks, again while it stays, since a busy
# machine may lose a click.
press() {
  wait_for 180 shows "$1" "$2" "$3" ||
    { kept failed && echo "no $4 at $1,$2: $(colour "$1" "$2")" && exit 1; }
  for _ in {1..5}; do
    sleep 1
    click "$1" "$2"
    wait_for 5 hides "$1" "$2" "$3" && return
  done
}
# Clicks there if the colour shows, after a moment's rest.
press_if() {
  shows "$1" "$2" "$3" || return 1
  sleep 1
  shows "$1" "$2" "$3" && click "$1" "$2"
}
kept() { [[ -z ${SHOTS:-} ]] || cp Xvfb_screen0 "$SHOTS/$1.xwd"; }
reshape() {
  xdotool windowsize "$window" "$1" "$2"
  sleep 1.5
}

readonly button=ffc64e cream=fff4dc stage=ffce55
SDL_VIDEODRIVER=x11 "$game" --data-dir data --size 2560x1080 &
running=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$running" | head -1)
press 1350 745 $button "terms' agreement"
press 1340 680 $button "new start"
wait_for 180 shows 1000 506 ffffff || { kept failed && echo "no name field" && exit 1; }
sleep 1
click 1000 506 1
xdotool type --delay 200 "ミミタ"
press 1140 715 $button "name's confirmation"
sleep 1
click 1278 1000
# The download's consent; the day's first start may bring the daily bonus, which a tap puts away,
# before the starter pack's notice and the news; the guide speaks once all have gone. Each is told
# by a colour of its own, so that no click lands in the guide's first line, and a click that a
# busy machine lost is made again.
for _ in {1..120}; do
  shows 1000 940 $cream && break
  press_if 1850 640 $button || press_if 1140 690 $button || press_if 1640 930 $button ||
    press_if 2123 735 $cream || sleep 0.5
done
press 1000 940 $cream "guide's first line"
# Its first lines, each a click, until its hole opens around the adventure's button.
for _ in {1..20}; do
  shows 1000 940 $cream || break
  click 1000 940 1
done
shows 1000 940 $cream && echo "the guide talks on" && exit 1

# The adventure's hole at the first shape, then the area list at the second, and the first
# stage on the map at the third.
sleep 1
kept adventure-wide
reshape 1136 640
kept adventure-narrow
click 960 554
press 278 348 $cream "area card"
press 297 360 $stage "first stage on the map"
reshape 1024 768
kept stage-square
click 357 472
wait_for 90 grep -q "BATTLE_LOBBY_SCENE" data/lantern-lane.log ||
  { echo "the first stage's hole led nowhere at 1024x768" && exit 1; }
