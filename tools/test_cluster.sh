# SPDX-License-Identifier: GPL-3.0-or-later
# A throwaway PostgreSQL cluster for the server's tests, sourced by ./test. It listens only on a
# Unix socket in its own folder, which only its owner may reach, runs as an unprivileged user and
# trusts whoever reaches it.

test_cluster_binaries=/usr/lib/postgresql/15/bin

# The cluster never runs as root: then it runs as the user that Debian's postgresql package makes.
test_cluster_as() {
  ((EUID == 0)) || return 0
  echo runuser -u postgres --
}

# start_test_cluster FOLDER [NAME=VALUE...]: starts a fresh cluster there and exports
# LANTERN_TEST_POSTGRESQL. Settings given after the folder take the place of those below.
start_test_cluster() {
  local folder=$1 place setting settings=""
  shift
  for setting in "$@"; do settings+=" -c $setting"; done
  stop_test_cluster "$folder"  # one that a killed run left
  rm -rf "$folder"
  mkdir -p "$folder"
  place=$folder
  # The socket's whole path must fit in 107 bytes, and the cluster's user must reach its folder.
  if ((${#folder} > 80)) || { ((EUID == 0)) && ! runuser -u postgres -- test -x "$folder"; }; then
    place=$(mktemp -d /tmp/lantern-test-cluster.XXXXXX)
  fi
  echo "$place" >"$folder/place"
  mkdir -p "$place/data" "$place/socket"
  ((EUID != 0)) || chown -R postgres: "$place"
  $(test_cluster_as) "$test_cluster_binaries/initdb" --pgdata="$place/data" --username=lantern \
    --auth=trust --encoding=UTF8 --locale=C.UTF-8 --no-sync >"$folder/initdb.log" 2>&1 || {
    cat "$folder/initdb.log" >&2
    return 1
  }
  # Speed over safety, since the cluster is thrown away after the run.
  $(test_cluster_as) "$test_cluster_binaries/pg_ctl" --pgdata="$place/data" --wait --silent \
    --log="$place/server.log" start --options="-c listen_addresses='' \
    -c unix_socket_directories='$place/socket' -c unix_socket_permissions=0700 -c fsync=off \
    -c full_page_writes=off -c synchronous_commit=off -c max_connections=400$settings" || {
    cat "$place/server.log" >&2
    return 1
  }
  export LANTERN_TEST_POSTGRESQL="postgresql://lantern@/postgres?host=$place/socket"
}

# stop_test_cluster FOLDER: stops the cluster that was started there, if it runs.
stop_test_cluster() {
  local folder=$1 place
  [[ -f $folder/place ]] || return 0
  place=$(cat "$folder/place")
  if [[ -f $place/data/postmaster.pid ]]; then
    $(test_cluster_as) "$test_cluster_binaries/pg_ctl" --pgdata="$place/data" --mode=immediate \
      --silent stop || true
  fi
  [[ $place == "$folder" ]] || rm -rf "$place"
  rm -f "$folder/place"
}
