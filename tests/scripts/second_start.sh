#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A player's second start, in a new process on the same folder, asks nothing and fetches no archive.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
play() { "$build/lantern-lane-play" --data-dir "$work/data"; }

play <<'END'
include tests/journeys/steps/register.play
keep-tapping touchtoNextScene until dialog DownLoadYesNo
keep-tapping DownLoadYesNo/Yes until scene Notice 120
END
kept=$(find "$work/data/archives" -type f | wc -l)
((kept > 0)) || { echo "the first start kept no archive" && exit 1; }
touch "$work/second"

# A question would stop the loading, and the notice scene would never come.
play <<'END'
keep-tapping Skip until scene Title
until tappable touchtoNextScene
expect not dialog ConfirmTermsDlg
expect not dialog IsNewUserDlg
tap touchtoNextScene
until scene Notice 120
END
fetched=$(find "$work/data/archives" -type f -newer "$work/second" | wc -l)
((fetched == 0)) || { echo "the second start fetched $fetched of $kept archives again" && exit 1; }
