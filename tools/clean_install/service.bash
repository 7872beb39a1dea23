# SPDX-License-Identifier: GPL-3.0-or-later
# The server as its service, under systemd booted in the tried root with a network of its own, and
# the removal of the package there, so that its scripts meet a running systemd.
serve_and_remove() {
  step "the service under systemd, then apt remove and apt purge"
  cp "$here/clean_install/booted.sh" "$tried/root/booted.sh"
  cat >"$tried/etc/systemd/system/booted-check.service" <<END
[Unit]
Description=The operator's steps of tools/clean-install
After=multi-user.target
[Service]
Type=oneshot
ExecStart=/root/booted.sh
[Install]
WantedBy=multi-user.target
END
  mkdir -p "$tried/etc/systemd/system/multi-user.target.wants"
  ln -sf ../booted-check.service "$tried/etc/systemd/system/multi-user.target.wants/"
  rm -rf "$tried/root/found"
  timeout 300 systemd-nspawn --quiet --register=no --keep-unit --private-network \
    --directory="$tried" --boot >"$work/boot" 2>&1 || true
  local found=$tried/root/found
  [[ -f $found/done ]] ||
    { say "the booted root did not finish: $(tail -n 5 "$work/boot")" && return; }
  check_service "$found"
  check_removal "$found"
}

check_service() {
  local found=$1 line
  [[ $(cat "$found/verify-status") == 0 ]] || say "systemd-analyze verify: $(cat "$found/verify")"
  grep -qx disabled "$found/enabled-after-install" ||
    say "the install left the service $(cat "$found/enabled-after-install")"
  grep -q '^HTTP/1.[01] 200' "$found/health" || say "/health answered: $(cat "$found/health")"
  echo "health: $(cat "$found/health")"
  grep -q 'Active: active (running)' "$found/status" || say "the service: $(cat "$found/status")"
  sed -n '1,4p' "$found/status"
  grep -qx 'StateDirectory=lantern-lane-server' "$found/shown" || say "$(cat "$found/shown")"
  grep -q -- '-> private/lantern-lane-server' "$found/state" &&
    grep -q 'server.db' "$found/state" || say "the state folder: $(cat "$found/state")"
  grep -q '^root ' "$found/state" && say "the server's files belong to root: $(cat "$found/state")"
  grep -qx 'ExecMainStatus=0' "$found/stopped" && grep -qx 'Result=success' "$found/stopped" ||
    say "SIGTERM ended it so: $(xargs <"$found/stopped")"
  for line in 'listening on http://127.0.0.1:8640' 'stopped taking connections' \
    'answered every call in flight' 'kept the copy of the database from this clean end' \
    'stopped'; do
    grep -q "$line" "$found/journal" || say "the journal lacks \"$line\""
  done
  echo "the journal:" && sed 's/^/  /' "$found/journal"
}

check_removal() {
  local found=$1 path
  [[ $(cat "$found/removed-status") == 0 ]] || say "apt remove: $(tail -n 3 "$found/removed")"
  grep -qx inactive "$found/active-after-removal" ||
    say "the service is still $(cat "$found/active-after-removal") after the removal"
  while read -r path; do
    [[ -d $tried$path && $path != *lantern-lane* ]] && continue
    [[ ! -e $tried$path ]] || say "the removal left $path"
  done <"$found/listed"
  echo "kept by the removal: $(xargs <"$found/left-after-removal")"
  [[ $(cat "$found/reinstalled-status") == 0 ]] ||
    say "apt install again: $(tail -n 3 "$found/reinstalled")"
  grep -qx enabled "$found/enabled-after-reinstall" ||
    say "installed again, the service is $(cat "$found/enabled-after-reinstall"), not enabled"
  grep -q '^HTTP/1.[01] 200' "$found/health-after-reinstall" ||
    say "installed again, /health answered: $(cat "$found/health-after-reinstall")"
  [[ $(cat "$found/purged-status") == 0 ]] || say "apt purge: $(tail -n 3 "$found/purged")"
  [[ ! -s $found/left-after-purge ]] || say "the purge left $(xargs <"$found/left-after-purge")"
  grep -q 'install ok' "$found/status-after-purge" && say "dpkg still knows the package"
  return 0
}

lint_package() {
  step "lintian"
  command -v lintian >/dev/null || { echo "lintian is not installed here" && return; }
  lintian --fail-on error "$package" >"$work/lint" 2>&1 || say "lintian finds errors"
  grep -v 'running with root privileges' "$work/lint" || echo "no tag"
}
