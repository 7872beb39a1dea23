#!/usr/bin/env bash
# Plays the endless mode and a friend battle against a server in another process.
set -euo pipefail
build=$1
journeys=$(cd "$(dirname "$0")/../journeys" && pwd)
work=$(mktemp -d)
server=
trap '[ -z "$server" ] || kill "$server"; rm -rf "$work"' EXIT

for journey in endless friend_battle; do
  exec {output}< <(exec "$build/lantern-lane-server" --data-dir "$work/$journey" \
    --listen 127.0.0.1:0 --test-controls --seed 1)
  server=$!
  read -r -t 30 -u "$output" greeting
  "$build/lantern-lane-play" --server "${greeting##* }" "$journeys/$journey.play"
  kill "$server"
  server=
done
