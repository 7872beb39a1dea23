#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One copy of the game at a time on the same data: a second start is refused while the first runs,
# and a first one that was killed lets go of the folder.
set -euo pipefail
build=$1
work=$(mktemp -d)
held=
trap '[[ -z $held ]] || kill -9 "$held" 2>/dev/null; rm -rf "$work"' EXIT
play() { "$build/lantern-lane-play" --data-dir "$work/data" "$@"; }

# The first waits for a script on its standard input, which the fifo keeps open. It starts by
# itself, not through play, so that $! is the game, which is killed below, and not a shell of its
# own that would leave the game running.
mkfifo "$work/input"
"$build/lantern-lane-play" --data-dir "$work/data" <"$work/input" >/dev/null &
held=$!
exec 3>"$work/input"
for _ in {1..100}; do
  [[ -f $work/data/lantern-lane.lock ]] && ! flock -n "$work/data/lantern-lane.lock" true && break
  sleep 0.1
done

for second in "$build/lantern-lane-play" "$build/lantern-lane"; do
  if said=$(SDL_VIDEODRIVER=offscreen "$second" --data-dir "$work/data" 2>&1 </dev/null); then
    echo "a second copy started: $second" && exit 1
  fi
  [[ $said == *"already running"* ]] || { echo "unclear: $said" && exit 1; }
done

{ kill -9 "$held" && wait "$held"; } 2>/dev/null || true
held=
exec 3>&-
play <<'END'
include tests/journeys/steps/title.play
until scene Title
END
