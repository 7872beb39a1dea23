#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The load tool plays a short run of its whole session against a real server with no error, and
# counts every call of the session: a change of the server that refuses what the game sends shows
# here before it spoils a run of figures.
set -euo pipefail
source "$(dirname "$0")/lib/server.bash" "$1"
start_server
"$build/lantern-lane-load" --server "$address" --players 6 --clients 3 --seconds 2 >"$work/figures"
cat "$work/figures"

# The line of a call in the table of the run, after the registration's.
line_of() { sed -n '/clients played/,$p' "$work/figures" | grep "^$1 "; }
for call in sign_in read_title_data read_user_data write_user_data friend_all helper \
  stage_battle_start stage_battle_end gashapon gift_receive update_statistics all; do
  read -r _ calls _ _ _ _ _ errors _ <<<"$(line_of "$call")" || { echo "no $call"; exit 1; }
  ((calls > 0 && errors == 0)) || { echo "$call: $calls calls, $errors errors"; exit 1; }
done
registered=$(sed -n '/^registered 6 players/,/clients played/p' "$work/figures" | grep "^all ")
[[ $registered =~ \ 0$ ]] || { echo "the registration failed: $registered"; exit 1; }
