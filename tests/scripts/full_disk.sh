#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A full disk, as a small file system of its own. With less room than a copy of the database takes,
# the game starts, and leaves no draft of a copy; the sign-in, which the disk cannot take, is told
# as a full disk, not as the network, and goes through once there is room. With no room at all, the
# start is refused in a box that says so. Shots are left in $2 when it is given.
set -euo pipefail
build=$(realpath "$1")
shots=${2:-}
work=$(mktemp -d)
disk=$work/disk
mkdir "$disk"
if ! mount -t tmpfs -o size=8m tmpfs "$disk" 2>/dev/null; then
  echo "skipped: no small file system can be mounted here" && exit 0
fi
stop() {
  [[ -z ${driver:-} ]] || kill "$driver" 2>/dev/null || true
  wait 2>/dev/null || true
  umount "$disk" && rm -rf "$work"
}
trap stop EXIT
play() { "$build/lantern-lane-play" --data-dir "$disk/data" "$@"; }
fill() { dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true; }
shot() { [[ -z $shots ]] || echo "shot $shots/$1.png"; }

play <<'END'
include tests/journeys/steps/register.play
END
fill
truncate -s -40K "$disk/filler"

# The driver takes one line at a time, so that room is made while the game runs.
mkfifo "$work/input"
play <"$work/input" >"$work/output" 2>&1 &
driver=$!
exec 3>"$work/input"
marks=0
# Sends the lines, and waits until the driver has played them.
say() {
  printf '%s\nclock\n' "$@" >&3
  marks=$((marks + 1))
  for _ in {1..600}; do
    (($(grep -c '^2026-' "$work/output" || true) >= marks)) && return
    kill -0 "$driver" 2>/dev/null || break
    sleep 0.1
  done
  echo "the driver stopped:" && cat "$work/output" && exit 1
}
say "include tests/journeys/steps/title.play" 'until text "ディスクがいっぱいで保存できません"' \
  "$(shot disk_full_sign_in)"
left=$(find "$disk/data" -name '*.new*')
[[ -z $left ]] || { echo "drafts were left: $left" && exit 1; }
rm "$disk/filler"
say "tap NetworkErrorDlg/Retry" "until tappable touchtoNextScene" "expect record nickname コンタロウ"
exec 3>&-
wait "$driver" || { cat "$work/output" && exit 1; }
driver=

fill
if said=$(SDL_VIDEODRIVER=offscreen "$build/lantern-lane" --data-dir "$disk/data" 2>&1); then
  echo "the game started on a full disk" && exit 1
fi
[[ $said == lantern-lane:* ]] || { echo "unclear: $said" && exit 1; }
