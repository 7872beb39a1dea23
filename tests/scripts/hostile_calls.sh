#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# engines: sqlite postgresql
# What one outsider sends a server over HTTP beyond what the game sends, each refused or held:
# racing purchases and battle ends, forged and stale tickets, calls on another player's things,
# traversal, deep JSON, huge bodies and heads, bad UTF-8. Then SIGTERM and SIGINT each stop it
# cleanly, with a call in flight: it is answered, each step is one line, and it exits 0. On SQLite
# the drafts that a kill left are swept at the start, and the copy of the clean end holds the last
# write.
# usage: hostile_calls.sh BUILD [sqlite|postgresql]
set -euo pipefail
source "$(dirname "$0")/lib/server.bash" "$1" "${2:-sqlite}"

serve outsider
/usr/bin/python3 "$(dirname "$0")/lib/hostile_calls.py" "$address"
stop

# usage: expect_lines LOG LINE...; each line is there, after the one before it
expect_lines() {
  local log=$1 line rest
  rest=$(cat "$log")
  shift
  for line in "$@"; do
    [[ $rest == *"$line"* ]] || { echo "no line \"$line\" in order in:" && cat "$log" && exit 1; }
    rest=${rest#*"$line"}
  done
}

gone=$(sh -c 'echo $$')
for signal in TERM INT; do
  folder=stop_$signal
  mkdir -p "$work/$folder"
  drafts=("server.db.last-good.$gone.new" "server.db.$gone.new")
  for draft in "${drafts[@]}"; do echo draft >"$work/$folder/$draft"; done
  serve "$folder" --test-controls --stop-deadline 20
  ticket=$(curl -sf "$address/api/sign_in" --data '{"device_id":"stopper"}' |
    python3 -c 'import json, sys; print(json.load(sys.stdin)["ticket"])')
  curl -sf "$address/api/write_user_data" -H "X-Session-Ticket: $ticket" \
    --data '{"data":{"coin":"7"}}' >/dev/null
  curl -sf --max-time 30 "$address/test/hold" --data '{"seconds":2}' >"$work/held" &
  held=$!
  sleep 0.5
  kill -"$signal" "$server"
  status=0
  wait "$server" || status=$?
  server=
  ((status == 0)) || { echo "SIG$signal: exit $status" && exit 1; }
  wait "$held" || { echo "SIG$signal cut the call in flight" && exit 1; }
  if [[ $engine == sqlite ]]; then
    copy_line="kept the copy of the database from this clean end"
    for draft in "${drafts[@]}"; do
      [[ ! -e $work/$folder/$draft ]] || { echo "the draft $draft was not swept" && exit 1; }
    done
    [[ $(python3 -c 'import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute(
    "SELECT value FROM user_data WHERE key = '"'coin'"'").fetchone()[0])' \
      "$work/$folder/server.db.last-good") == 7 ]] ||
      { echo "the copy of the clean end lacks the last write" && exit 1; }
  else
    copy_line="no copy to keep"
  fi
  expect_lines "$work/$folder.log" "SIG$signal: stopped taking connections" \
    "answered every call in flight" "$copy_line" "stopped"
  [[ $(grep -c "stopped taking connections" "$work/$folder.log") == 1 ]] ||
    { echo "a step was told twice" && exit 1; }
done
echo "every request was refused or held on $engine, and each signal stopped it cleanly"
