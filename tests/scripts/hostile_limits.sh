#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# engines: sqlite postgresql
# What one outsider tries against a server over HTTP, each on a server and a database of its own
# with its limits as they come: a record that the shared lists cannot read, a flood of accounts
# from one address, a burst of calls, a flood of event logs (on a server whose day's quota of them
# is lowered below what a player's kept entries hold, to show it), a box of thousands of gifts,
# and a won friend battle whose wait is reset through the friends' tags. Each is refused or held.
# usage: hostile_limits.sh BUILD [sqlite|postgresql]
set -euo pipefail
source "$(dirname "$0")/lib/server.bash" "$1" "${2:-sqlite}"
flood=$(dirname "$0")/lib/hostile_limits.py

for case in bad_record accounts burst event_logs gifts; do
  options=()
  [[ $case != event_logs ]] || options=(--event-log-bytes 100000)
  serve "$case" "${options[@]}"
  /usr/bin/python3 "$flood" "$case" "$address" "$store" "$work/$case.log"
  stop
done

serve rematch
"$build/lantern-lane-play" --server "$address" --data-dir "$work/player" \
  "$(dirname "$0")/../journeys/friend_battle.play"
/usr/bin/python3 "$flood" rematch "$address" "$store" "$(cat "$work/player/device/sign_in_id")"
# The lobby still tells of the wait, which the tags no longer do.
play player <<END
include tests/journeys/steps/enter.play
keep-tapping PvpButton until scene PvpBattleLobby
until tappable Opponent2/checkbox
expect not tappable Opponent1/checkbox
until text "23:5"
END
echo "every flood was refused or held on $engine"
