#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Folders that take no writes, as a user who is not root, whom permissions bind: a read-only saves
# folder plays on and the player is told once that nothing is saved; a read-only data folder is refused
# with the reason, in words the player reads.
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
# Root passes every permission, so the game runs as nobody without any capability.
as_user=()
if ((EUID == 0)); then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --inh-caps=-all --bounding-set=-all)
  chown 65534:65534 "$work"
fi
play() { "${as_user[@]}" "$build/lantern-lane-play" --data-dir "$work/data"; }

play <<'END'
include tests/journeys/steps/register.play
END

chmod a-w "$work/data/saves"
play <<'END'
include tests/journeys/steps/title.play
until text "保存するフォルダに書きこめない"
tap DefaultOk/Ok
until tappable touchtoNextScene
expect record nickname コンタロウ
# Told once: the saves that fail on the way in are not told again.
tap touchtoNextScene
until scene EntryScene
wait 3
expect not text "保存するフォルダに書きこめない"
END

chmod a-w "$work/data"
if said=$("${as_user[@]}" env SDL_VIDEODRIVER=offscreen "$build/lantern-lane" --data-dir "$work/data" 2>&1); then
  echo "the game started on a read-only data folder" && exit 1
fi
[[ $said == *"cannot write to the data folder $work/data"* ]] || { echo "unclear: $said" && exit 1; }
