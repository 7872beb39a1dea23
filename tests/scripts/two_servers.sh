#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two servers on one PostgreSQL database, as a community runs them behind a load balancer: a player
# plays through both, purchases and battle ends that race through both pay once, what an outsider
# sends beyond the game is refused by both, and a kill -9 of either in the middle of a load loses
# nothing that it acknowledged and pays nothing twice. Every process that it starts is stopped at
# its end, however it ends.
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
end_all() {
  set +e  # stop everything, whatever each stop answers
  local pid
  for pid in "${others[@]}"; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  psql -q "$LANTERN_TEST_POSTGRESQL" -c "DROP DATABASE IF EXISTS $database WITH (FORCE)"
  rm -rf "$work"
}
trap end_all EXIT
trap 'exit 1' INT TERM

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

# Each server in turn is killed while players write through it, and buy and end battles through
# both; the killed one then starts again for the next turn.
for victim in first second; do
  [[ $victim == first ]] && survivor=$second || survivor=$first
  pid=${victim}_pid
  /usr/bin/python3 "$(dirname "$0")/lib/kill_one_of_two.py" "${!victim}" "${!pid}" "$survivor"
  wait "${!pid}" 2>/dev/null || true
  serve "$victim"
done
