#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Values in the player's record that the game cannot read, kept from before the server refused
# them: the game takes what it can, logs the rest, and the player comes home.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
play() { "$build/lantern-lane-play" --data-dir "$work/data" --log; }

play >/dev/null <<'END'
include tests/journeys/steps/home.play
END
cp -a "$work/data" "$work/home"

# Key and stored text; what the lobby then shows of it, when it shows it.
cases=(
  "coin_free|abc|"
  "coin|-200|0"
  "level|1e20|"
  "heart|12345678901234567890|"
  "android_seal_free|3.5e2|"
  "team|{\"field\":{}}|"
  "unit|[1,2|"
)
for each in "${cases[@]}"; do
  IFS='|' read -r key value shown <<<"$each"
  rm -rf "$work/data"
  cp -a "$work/home" "$work/data"
  # As the server's copy held it before it refused such writes.
  python3 - "$work/data/server.db" "$key" "$value" <<'END'
import sqlite3, sys
database = sqlite3.connect(sys.argv[1])
database.execute("UPDATE user_data SET value = ? WHERE key = ?", (sys.argv[3], sys.argv[2]))
database.commit()
END
  cat >"$work/enter.play" <<END
include tests/journeys/steps/enter.play
expect scene Lobby
expect not dialog NetworkErrorDlg
$([[ -z $shown ]] || echo "expect text \"$shown\"")
END
  said=$(play <"$work/enter.play" 2>&1) || { echo "$key $value: $said" && exit 1; }
  [[ $said == *"the record's $key cannot be read"* ]] || { echo "$key $value was not logged" && exit 1; }
done
