# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts that play players against one lantern-lane-server share. Sourced with the build
# folder and, where the script runs on either engine, the engine's name, it sets `build`, `engine`
# and a fresh `work` folder, which goes when the script ends, with the server if one was started,
# once it has made its clean end, and with the PostgreSQL databases that the script made.
# On PostgreSQL each server folder gets a database of its own on the cluster that
# LANTERN_TEST_POSTGRESQL names; without it the script is skipped, saying so.
# usage: source lib/server.bash BUILD [sqlite|postgresql]
build=$1
engine=${2:-sqlite}
work=$(mktemp -d)
server=
databases=()
case $engine in
  sqlite) ;;
  postgresql)
    if [[ -z ${LANTERN_TEST_POSTGRESQL:-} ]]; then
      echo 'skipped on PostgreSQL: no cluster; ./test starts one and sets LANTERN_TEST_POSTGRESQL'
      exit 77
    fi
    ;;
  *)
    echo "no such engine: $engine" >&2
    exit 2
    ;;
esac

end_servers() {
  [ -z "$server" ] || { kill "$server"; wait "$server" || true; }
  local name
  for name in "${databases[@]}"; do
    psql -q "$LANTERN_TEST_POSTGRESQL" -c "DROP DATABASE IF EXISTS $name WITH (FORCE)" || true
  done
  rm -rf "$work"
}
trap end_servers EXIT

# The address of a database on the test cluster: the cluster's, with the database named after its
# host, before any options.
cluster_database() {
  local cluster=${LANTERN_TEST_POSTGRESQL%%\?*}
  echo "${cluster%/*}/$1${LANTERN_TEST_POSTGRESQL#"$cluster"}"
}

# Sets `store`, where the server of the folder `$work/FOLDER` keeps its players: the SQLite file in
# that folder, or the address of a PostgreSQL database of the folder's own, made the first time,
# and `store_options`, the server's options for it.
# usage: store_of FOLDER
store_of() {
  store_options=()
  if [[ $engine == sqlite ]]; then
    store=$work/$1/server.db
    return 0
  fi
  local name=script_$$_${1//[^a-zA-Z0-9_]/_}
  name=${name,,}
  if [[ " ${databases[*]} " != *" $name "* ]]; then
    psql -q "$LANTERN_TEST_POSTGRESQL" -c "CREATE DATABASE $name"
    databases+=("$name")
  fi
  store=$(cluster_database "$name")
  store_options=(--database "$store")
}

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
  store_of server
  exec {output}< <(exec "$build/lantern-lane-server" --data-dir "$work/server" \
    "${store_options[@]}" "$@" --listen 127.0.0.1:0 --test-controls --seed 1 \
    2> >(tee "$work/server.log" >&2))
  server=$!
  read -r -t 30 -u "$output" greeting
  address=${greeting##* }
}

# Starts the server on the folder `$work/FOLDER` and its store, with the options given beside the
# seed, and sets `server`, `address` and `store`; `stop` ends it. What it logs goes to
# `$work/FOLDER.log`.
# usage: serve FOLDER [OPTION...]
serve() {
  local output greeting folder=$1
  shift
  store_of "$folder"
  exec {output}< <(exec "$build/lantern-lane-server" --data-dir "$work/$folder" \
    "${store_options[@]}" --listen 127.0.0.1:0 --seed 1 "$@" 2> >(tee "$work/$folder.log" >&2))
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
