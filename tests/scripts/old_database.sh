#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An operator who upgrades from a version that kept the server's database in the game's folder is
# told at the first start where it is and how to move it, and the move that the server names keeps
# every account. The old file is left as it was meanwhile.
set -euo pipefail
source "$(dirname "$0")/lib/server.bash" "$1"
export XDG_DATA_HOME=$work/data
old=$XDG_DATA_HOME/lantern-lane/server.db
own=$XDG_DATA_HOME/lantern-lane-server/server.db

# Starts the server on its usual folder; what it says goes to `$work/said`.
start_usual() {
  local output greeting
  exec {output}< <(exec "$build/lantern-lane-server" --listen 127.0.0.1:0 2>"$work/said")
  server=$!
  read -r -t 30 -u "$output" greeting
  address=${greeting##* }
}
stop() { kill -TERM "$server" && wait "$server" && server=; }
sign_in() {
  /usr/bin/python3 -c 'import json, sys, urllib.request
answer = urllib.request.urlopen(sys.argv[1] + "/api/sign_in", b"{\"device_id\":\"old-phone\"}")
print("new" if json.load(answer)["newly_created"] else "known")' "$address"
}

# The game's folder as an earlier server left it, with one account.
exec {output}< <(exec "$build/lantern-lane-server" --data-dir "${old%/*}" --listen 127.0.0.1:0 2>/dev/null)
server=$!
read -r -t 30 -u "$output" greeting
address=${greeting##* }
[ "$(sign_in)" = new ]
stop
before=$(sha256sum "$old")

start_usual
grep -qF "as $old; this start makes a new, empty one, $own" "$work/said" ||
  { echo "the first start did not name the old database"; cat "$work/said"; exit 1; }
command=$(grep -o "mv -f '[^']*' '[^']*'" "$work/said")
stop
[ "$(sha256sum "$old")" = "$before" ] || { echo "the old database was changed"; exit 1; }

start_usual
! grep -q "earlier version" "$work/said" || { echo "a later start spoke of it again"; exit 1; }
stop

eval "$command"
start_usual
[ "$(sign_in)" = known ] || { echo "the moved database lost the account"; exit 1; }
stop
echo "the old database was named once, and the move it gave kept its account"
