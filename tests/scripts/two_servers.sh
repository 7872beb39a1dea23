#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two servers on one PostgreSQL database, as a community runs them behind a load balancer: a player
# plays through both, purchases and battle ends that race through both pay once, what an outsider
# sends beyond the game is refused by both, and a kill -9 of one in the middle of a load loses
# nothing that it acknowledged.
set -euo pipefail
source "$(dirname "$0")/lib/server.bash" "$1"
if [[ -z ${LANTERN_TEST_POSTGRESQL:-} ]]; then
  echo 'skipped: no PostgreSQL cluster; ./test starts one and sets LANTERN_TEST_POSTGRESQL'
  exit 77
fi

database=two_servers_$$
cluster=${LANTERN_TEST_POSTGRESQL%%\?*}
options=${LANTERN_TEST_POSTGRESQL#"$cluster"}
address_of_database=${cluster%/*}/$database$options
psql -q "$LANTERN_TEST_POSTGRESQL" -c "CREATE DATABASE $database"
others=()
trap '[ -z "$server" ] || kill "$server"; kill "${others[@]}" 2>/dev/null; \
  psql -q "$LANTERN_TEST_POSTGRESQL" -c "DROP DATABASE IF EXISTS $database WITH (FORCE)"; \
  rm -rf "$work"' EXIT

# usage: serve NAME; sets NAME to its address and NAME_pid
serve() {
  local output greeting
  exec {output}< <(exec "$build/lantern-lane-server" --database "$address_of_database" \
    --listen 127.0.0.1:0 --accounts-per-address 100 2>>"$work/$1.log")
  others+=($!)
  printf -v "$1_pid" %s $!
  read -r -t 30 -u "$output" greeting
  printf -v "$1" %s "${greeting##* }"
}

# usage: call SERVER NAME JSON [TICKET]; prints the answer, and fails unless it is a success
call() {
  curl -sf --max-time 30 -H 'content-type: application/json' -H "X-Session-Ticket: ${4:-}" \
    --data "$3" "$1/api/$2"
}
field() { python3 -c "import json, sys; print(json.load(sys.stdin)$1)"; }

serve first
serve second

# One player through both.
ticket=$(call "$first" sign_in '{"device_id":"phone"}' | field '["ticket"]')
call "$first" write_user_data '{"data":{"nickname_note":"from the first"}}' "$ticket" >/dev/null
[[ $(call "$second" read_user_data '{"keys":[]}' "$ticket" | field '["nickname_note"]') == \
  "from the first" ]] || { echo 'the second server did not see the first one write' && exit 1; }

# Ten purchases at once, half through each server, of what the player can pay for once.
call "$second" change_currency '{"currency":"CO","change":300}' "$ticket" >/dev/null
buyers=()
for i in $(seq 10); do
  ((i % 2)) && through=$first || through=$second
  (call "$through" purchase_item '{"catalog":"item","item_id":"2","price":300,"currency":"CO"}' \
    "$ticket" >/dev/null && echo bought >>"$work/bought") &
  buyers+=($!)
done
wait "${buyers[@]}" || true
inventory=$(call "$first" read_inventory '{}' "$ticket")
[[ $(wc -l <"$work/bought") == 1 ]] || { echo "$(wc -l <"$work/bought") purchases went through" && exit 1; }
[[ $(field '["currencies"]["CO"]' <<<"$inventory") == 0 ]] || { echo "$inventory" && exit 1; }
[[ $(field '["items"][0]["count"]' <<<"$inventory") == 1 ]] || { echo "$inventory" && exit 1; }

# Racing purchases and battle ends through both, and the rest of an outsider's tries.
/usr/bin/python3 "$(dirname "$0")/lib/hostile_calls.py" "$first" "$second"

# Four players write one after the other through the first server, which is killed under them.
writer() {
  local ticket=$1 i
  for i in $(seq 1000); do
    call "$first" write_user_data "{\"data\":{\"count\":\"$i\",\"pad\":\"$(printf %0500d 0)\"}}" \
      "$ticket" >/dev/null 2>&1 || return 0
    echo "$i" >"$work/acknowledged.$ticket"
  done
}
players=()
for player in 1 2 3 4; do
  players+=("$(call "$second" sign_in "{\"device_id\":\"writer $player\"}" | field '["ticket"]')")
done
writers=()
for ticket in "${players[@]}"; do
  writer "$ticket" &
  writers+=($!)
done
sleep 2
kill -9 "$first_pid"
wait "${writers[@]}"
for ticket in "${players[@]}"; do
  acknowledged=$(cat "$work/acknowledged.$ticket" 2>/dev/null || echo 0)
  kept=$(call "$second" read_user_data '{"keys":["count"]}' "$ticket" | field '.get("count", "0")')
  ((acknowledged > 10)) || { echo "only $acknowledged writes before the kill" && exit 1; }
  ((kept == acknowledged || kept == acknowledged + 1)) ||
    { echo "acknowledged $acknowledged, kept $kept" && exit 1; }
done
echo "kill -9 after ${acknowledged} writes of the last player lost nothing acknowledged"
