#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What one outsider tries against a server over HTTP, each on a server of its own with its limits
# as they come: a flood of accounts from one address, a burst of calls, a flood of event logs, a
# box of thousands of gifts, and a won friend battle whose wait is reset through the friends' tags.
# Each is refused or held.
set -euo pipefail
source "$(dirname "$0")/lib/server.bash" "$1"
flood=$(dirname "$0")/lib/hostile_limits.py

for case in accounts burst event_logs gifts; do
  serve "$case"
  /usr/bin/python3 "$flood" "$case" "${address##*:}" "$work/$case"
  stop
done

serve rematch
"$build/lantern-lane-play" --server "$address" --data-dir "$work/player" \
  "$(dirname "$0")/../journeys/friend_battle.play"
/usr/bin/python3 "$flood" rematch "${address##*:}" "$work/rematch" "$(cat "$work/player/device/sign_in_id")"
# The lobby still tells of the wait, which the tags no longer do.
play player <<END
include tests/journeys/steps/enter.play
keep-tapping PvpButton until scene PvpBattleLobby
until tappable Opponent2/checkbox
expect not tappable Opponent1/checkbox
until text "23:5"
END
