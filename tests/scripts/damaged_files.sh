#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A player whose sign-in key or database was damaged between two starts gets back in, and is told
# what could not be restored. Shots of what the player reads are left in $2 when it is given.
set -euo pipefail
build=$1
shots=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
play() { "$build/lantern-lane-play" --data-dir "$work/data"; }
shot() { [[ -z $shots ]] || echo "shot $shots/$1.png"; }

play <<'END'
include tests/journeys/steps/register.play
END
cp -a "$work/data" "$work/registered"
again() {
  rm -rf "$work/data"
  cp -a "$work/registered" "$work/data"
}
# The title tells of the lost key before the sign-in, and then offers a new player.
expect_lost_key() {
  play <<'END'
include tests/journeys/steps/title.play
until text "アカウント情報がこわれていて"
tap DefaultOk/Ok
until dialog IsNewUserDlg
END
}

# Junk in the key, whose copy is still good: the player signs in as before, and hears nothing.
head -c 40 /dev/urandom >"$work/data/device/sign_in_id"
play <<'END'
include tests/journeys/steps/title.play
until tappable touchtoNextScene
expect not dialog DefaultOk
expect record nickname コンタロウ
END

# Junk in the key and in its copy: the player is told, before the welcome, how to get back in.
again
head -c 40 /dev/urandom | tee "$work/data/device/sign_in_id" >"$work/data/device/sign_in_id.last-good"
play <<END
include tests/journeys/steps/title.play
until text "アカウント情報がこわれていて"
$(shot lost_sign_in)
tap DefaultOk/Ok
until dialog IsNewUserDlg
END
[[ -f $work/data/device/sign_in_id.damaged ]] || { echo "the damaged key was not kept" && exit 1; }

# A folder in the place of the key and of its copy: the player hears of the lost key, not of the
# network, and what stood there is kept.
again
rm "$work/data/device/sign_in_id" "$work/data/device/sign_in_id.last-good"
mkdir -p "$work/data/device/sign_in_id/x" "$work/data/device/sign_in_id.last-good/x"
expect_lost_key
[[ -d $work/data/device/sign_in_id.damaged/x ]] || { echo "the folder in the key's place was not kept" && exit 1; }

# An empty database goes back to its copy, and the player hears what that cost.
again
: >"$work/data/server.db"
play <<END
include tests/journeys/steps/title.play
until text "最後にとっておいたデータに戻したゾ"
$(shot restored_database)
tap DefaultOk/Ok
until tappable touchtoNextScene
expect record nickname コンタロウ
END

# An empty database without a good copy: the player is told before the welcome.
again
: >"$work/data/server.db"
: >"$work/data/server.db.last-good"
play <<END
include tests/journeys/steps/title.play
until text "もとに戻せなかったゾ"
$(shot lost_database)
tap DefaultOk/Ok
until dialog IsNewUserDlg
END
[[ -f $work/data/server.db.damaged ]] || { echo "the damaged database was not kept" && exit 1; }

# An empty unique identifier is made again without a word.
again
: >"$work/data/device/unique_identifier"
: >"$work/data/device/unique_identifier.last-good"
play <<'END'
include tests/journeys/steps/title.play
until tappable touchtoNextScene
expect not dialog DefaultOk
END

# Folders linked to another disk are those folders: with the data folder, the device's keys and the
# saves each a link, the same player signs in, the terms are not asked again, nothing is set aside.
again
mv "$work/data" "$work/disk"
ln -s "$work/disk" "$work/data"
for folder in device saves; do
  mv "$work/disk/$folder" "$work/$folder"
  ln -s "$work/$folder" "$work/disk/$folder"
done
play <<'END'
include tests/journeys/steps/title.play
until tappable touchtoNextScene
expect not dialog ConfirmTermsDlg
expect not dialog DefaultOk
expect record nickname コンタロウ
END
aside=$(find -L "$work/data" -name '*.damaged')
[[ -z $aside && -L $work/data/device ]] || { echo "a linked folder was set aside: $aside" && exit 1; }
rm "$work/data"

# A file in the place of the device's folder, which held the key: the player hears of the key
# before anything new is made, and the file is kept.
again
rm -r "$work/data/device"
echo junk >"$work/data/device"
expect_lost_key
[[ -f $work/data/device.damaged ]] || { echo "the file in the device folder's place was not kept" && exit 1; }

# The drafts that a kill left while files were being written are swept at the next start.
again
drafts=("server.db.last-good.999999999.new" "server.db.last-good.999999999.new-journal"
  "saves/ferms.json.999999999.new" "device/sign_in_id.999999999.new")
for draft in "${drafts[@]}"; do head -c 4096 /dev/urandom >"$work/data/$draft"; done
play <<'END'
include tests/journeys/steps/title.play
until tappable touchtoNextScene
expect record nickname コンタロウ
END
for draft in "${drafts[@]}"; do
  [[ ! -e $work/data/$draft ]] || { echo "a draft was left: $draft" && exit 1; }
done
