#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A full disk, as a small file system of its own. With less room than a copy of the database takes,
# the game starts, and leaves no draft of a copy; the sign-in, which the disk cannot take, is told
# as a full disk, not as the network, and goes through once there is room. With no room at all, the
# start is refused in a box that says so. Shots are left in $2 when it is given.
set -euo pipefail
source "$(dirname "$0")/lib/small_disk.bash" "$1" 8m
shots=${2:-}
play() { "$build/lantern-lane-play" --data-dir "$disk/data" "$@"; }
shot() { [[ -z $shots ]] || echo "shot $shots/$1.png"; }

play <<'END'
include tests/journeys/steps/register.play
END
fill
truncate -s -40K "$disk/filler"

start_driver --data-dir "$disk/data"
say "include tests/journeys/steps/title.play" 'until text "ディスクがいっぱいで保存できません"' \
  "$(shot disk_full_sign_in)"
left=$(find "$disk/data" -name '*.new*')
[[ -z $left ]] || { echo "drafts were left: $left" && exit 1; }
make_room
say "tap NetworkErrorDlg/Retry" "until tappable touchtoNextScene" "expect record nickname コンタロウ"
end_driver

fill
if said=$(SDL_VIDEODRIVER=offscreen "$build/lantern-lane" --data-dir "$disk/data" 2>&1); then
  echo "the game started on a full disk" && exit 1
fi
[[ $said == lantern-lane:* ]] || { echo "unclear: $said" && exit 1; }
