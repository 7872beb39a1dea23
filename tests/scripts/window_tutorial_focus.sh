#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A new player starts the game in a real window of 1024 x 768, agrees to the terms, gives a name,
# downloads the game's data and follows the tutorial's guide to its first focus, the adventure
# button in the lower right corner. The window is then dragged to 1136 x 640 and back: the gold
# frame around the button must follow it to where a fresh start at each size puts it, inside the
# window. With SHOTS=DIR the frames are kept there as PNG files.
set -euo pipefail
game=$1/lantern-lane
source "$(dirname "$0")/lib/xvfb.bash" 2560x1080 "$@"
source "$(dirname "$0")/lib/clicks.bash"
needs_drawn_colours

# Whether the window shows about this colour at its point X,Y, or on the few pixels from there on
# the way DX,DY.
colour_slack=16
seen() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  shows "$((X + $1))" "$((Y + $2))" "${@:3}"
}
unseen() { ! seen "$@"; }
logged() { grep -q "$1" data/lantern-lane.log 2>/dev/null; }
window_at() { xdotool getwindowgeometry "$window" | grep -q "Geometry: $1"; }
# Clicks at a point of the window.
tap() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  click "$((X + $1))" "$((Y + $2))" "${3:-0.5}"
}
# Keeps clicking at a point until the condition holds.
tap_until() {
  local x=$1 y=$2 tries=$(($3 * 2))
  shift 3
  until "$@"; do
    ((--tries > 0)) || return 1
    tap "$x" "$y" 0.5
  done
}
shot() {
  [[ -n ${SHOTS:-} ]] || return 0
  import -window "$window" "$SHOTS/$1.png"
}
fail() {
  shot failed
  echo "$1" && exit 1
}

readonly cream=fff4dc orange=ffb33c gold=ffd447
SDL_VIDEODRIVER=x11 "$game" --data-dir data --size 1024x768 &
running=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$running" | head -1)
[[ -n $window ]] || fail "the game opened no window"

# The terms, a first start and a name.
wait_for 360 seen 242 305 "$cream" || fail "no terms to agree to"
tap_until 632 503 90 seen 700 440 ffd65c || fail "no question whether the player is new"
tap_until 646 468 90 seen 400 369 ffffff || fail "no field for the name"
tap 400 369
xdotool type --delay 100 Konta
tap_until 512 487 90 logged "受信：player_regist" || fail "the name was not taken"

# The title, the download and the day's notices, up to the home lobby.
wait_for 180 logged "受信：mission_beginner" || fail "no sign-in after the registration"
tap_until 512 600 180 seen 830 455 "$orange" || fail "no question whether to download"
tap_until 880 443 90 unseen 830 455 "$orange" || fail "the download did not start"
wait_for 360 logged "NOTICE_SCENE" || fail "the download did not end"
# The daily bonus, its gift's message and the news, each closed where its own button is.
notices() {
  local tries=120
  until logged "LOBBY_SCENE"; do
    ((--tries > 0)) || return 1
    tap 512 620 0.3
    tap 512 468 0.3
    tap 768 600 0.3
  done
}
notices || fail "the notices did not end"

# The guide speaks, then opens its hole around the adventure button.
tap_until 600 690 180 seen 860 758 "$gold" 0 8 || fail "the guide showed no adventure button"
shot focus-1024x768
xdotool windowsize "$window" 1136 640
wait_for 60 window_at 1136x640 || fail "the window kept its size"
wait_for 60 seen 786 560 "$gold" 10 0 || fail "the frame did not follow the window to 1136 x 640"
seen 950 628 "$gold" 0 8 || fail "the frame's lower edge left the window of 1136 x 640"
shot focus-1136x640
xdotool windowsize "$window" 1024 768
wait_for 60 seen 860 758 "$gold" 0 8 || fail "the frame did not come back with the window"
shot focus-back
