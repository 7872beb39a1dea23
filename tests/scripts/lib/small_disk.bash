# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts that play on a full disk share: a small file system of their own, filled and
# emptied while the game runs, and a driver fed a line at a time, so that room is made while it
# plays. Sourced with the build folder and the file system's size, it sets `build`, `work` and
# `disk`, and skips the script where no file system can be mounted. A server started with `serve`
# and the driver end with the script, and the file system is unmounted.
# usage: source lib/small_disk.bash BUILD SIZE
build=$(realpath "$1")
work=$(mktemp -d)
disk=$work/disk
mkdir "$disk"
if ! mount -t tmpfs -o size="$2" tmpfs "$disk" 2>/dev/null; then
  rm -rf "$work"
  echo "skipped: no small file system can be mounted here" && exit 0
fi
driver=
server=
finish() {
  exec 3>&-
  [[ -z $driver ]] || kill "$driver" 2>/dev/null || true
  [[ -z $server ]] || kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  umount "$disk" && rm -rf "$work"
}
trap finish EXIT

fill() { dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true; }
make_room() { rm -f "$disk/filler"; }

# Starts the driver with the options given; `say` feeds it.
start_driver() {
  rm -f "$work/input"
  mkfifo "$work/input"
  "$build/lantern-lane-play" "$@" <"$work/input" >"$work/output" 2>&1 &
  driver=$!
  exec 3>"$work/input"
  marks=0
}
# Sends the lines, then a clock line, and waits until the driver has played them all.
say() {
  printf '%s\n' "$@" clock >&3
  marks=$((marks + 1))
  for _ in {1..1200}; do
    (($(grep -c '^2026-' "$work/output" || true) >= marks)) && return
    kill -0 "$driver" 2>/dev/null || break
    sleep 0.1
  done
  echo "the driver stopped:" && cat "$work/output" && exit 1
}
# Ends the driver's input, and fails with what it said when it failed.
end_driver() {
  exec 3>&-
  wait "$driver" || { cat "$work/output" && exit 1; }
  driver=
}

# Starts lantern-lane-server on FOLDER with the options given, and sets `server` and `address`.
# usage: serve FOLDER [OPTION...]
serve() {
  local output greeting folder=$1
  shift
  exec {output}< <(exec "$build/lantern-lane-server" --data-dir "$folder" \
    --listen 127.0.0.1:0 --seed 1 "$@" 2>"$work/server.log")
  server=$!
  read -r -t 30 -u "$output" greeting
  address=${greeting##* }
}
