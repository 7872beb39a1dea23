# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts that play players against one lantern-lane-server share. Sourced with the build
# folder, it sets `build` and a fresh `work` folder, which goes when the script ends, with the
# server if one was started, once it has made its clean end.
# usage: source lib/server.bash BUILD
build=$1
work=$(mktemp -d)
server=
trap '[ -z "$server" ] || { kill "$server"; wait "$server" || true; }; rm -rf "$work"' EXIT

# Links the baked content into the folder `served`, all but the one file at PATH within it, which
# the caller then writes: a server's content with one table of the script's own.
# usage: serve_content_except PATH
serve_content_except() {
  local from=$build/content to=$work/content path=$1 part entry
  served=$to
  while true; do
    part=${path%%/*}
    mkdir -p "$to"
    for entry in "$from"/*; do
      [ "${entry##*/}" = "$part" ] || ln -s "$(realpath "$entry")" "$to/"
    done
    [[ $path == */* ]] || return 0
    from=$from/$part
    to=$to/$part
    path=${path#*/}
  done
}

# Starts the server on a free port with the test controls, on its own folder under `$work`, with
# the baked content or the content given. What it logs is also kept in `$work/server.log`.
# usage: start_server [--content-dir FOLDER]
start_server() {
  local output greeting
  exec {output}< <(exec "$build/lantern-lane-server" --data-dir "$work/server" "$@" \
    --listen 127.0.0.1:0 --test-controls --seed 1 2> >(tee "$work/server.log" >&2))
  server=$!
  read -r -t 30 -u "$output" greeting
  address=${greeting##* }
}

# Starts the server on the folder `$work/FOLDER`, with the options given beside the seed, and sets
# `server` and `address`; `stop` ends it.
# usage: serve FOLDER [OPTION...]
serve() {
  local output greeting folder=$1
  shift
  exec {output}< <(exec "$build/lantern-lane-server" --data-dir "$work/$folder" \
    --listen 127.0.0.1:0 --seed 1 "$@")
  server=$!
  read -r -t 30 -u "$output" greeting
  address=${greeting##* }
}
stop() {
  kill "$server"
  wait "$server" || true
  server=
}

# Plays the script on standard input, on the named device.
play() { "$build/lantern-lane-play" --server "$address" --data-dir "$work/$1"; }
# The text of the named label in the output of `tree`.
label() { sed -n "s/^ *text \"\(.*\)\" $1 at .*/\1/p" | head -n 1; }
