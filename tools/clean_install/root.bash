# SPDX-License-Identifier: GPL-3.0-or-later
# The clean root, made once by debootstrap and kept, and the copy of it that each run tries and
# changes. Its apt sources are those of an installed Debian 12: the release, its updates and, when
# this computer has one, the security mirror.
clean=$root_folder/clean
tried=$root_folder/tried

make_clean_root() {
  step "a clean Debian 12 in $clean"
  if [[ ! -f $clean/.made ]]; then
    rm -rf "$clean"
    debootstrap --variant=minbase bookworm "$clean" "$mirror" >"$work/debootstrap" 2>&1 ||
      { tail -n 5 "$work/debootstrap" && skip "debootstrap could not make a root"; }
    touch "$clean/.made"
  fi
  rm -rf "$tried"
  cp -a "$clean" "$tried"
  local security
  security=$(grep -rhoE 'https?://[^ ]*debian-security' /etc/apt/sources.list \
    /etc/apt/sources.list.d/ 2>/dev/null | head -n 1 || true)
  {
    echo "deb $mirror bookworm main"
    echo "deb $mirror bookworm-updates main"
    [[ -z $security ]] || echo "deb $security bookworm-security main"
  } >"$tried/etc/apt/sources.list"
  in_root apt-get update -q >"$work/said" 2>&1 || { cat "$work/said" && exit 1; }
  # What debootstrap's least root lacks of every installed Debian, and the package takes as given:
  # systemd as the first process, and man for the pages that the unit names.
  in_root apt-get install -y -q systemd systemd-sysv man-db >"$work/said" 2>&1 ||
    { cat "$work/said" && exit 1; }
}

install_package() {
  step "apt install ./${package##*/}"
  cp "$package" "$tried/root/"
  dpkg-query --admindir="$tried/var/lib/dpkg" -W -f '${Package}\n' | sort >"$work/before"
  in_root apt-get install -y -q "/root/${package##*/}" >"$work/said" 2>&1 ||
    { cat "$work/said" && say "apt could not install the package" && finish && exit 1; }
  dpkg-query --admindir="$tried/var/lib/dpkg" -W -f '${Package}\n' | sort >"$work/after"
  echo "it pulled: $(comm -13 "$work/before" "$work/after" | grep -vx lantern-lane | xargs)"
  in_root dpkg -L lantern-lane >"$work/listed"
}

# Every program of the package finds each library it links, and keeps the conventions of a
# command line: help on standard output with 0, a usage error on standard error with 2.
try_programs() {
  step "the installed programs"
  local program status
  for program in $(grep -E '^/usr/(bin|games)/' "$work/listed"); do
    in_root ldd "$program" >"$work/said" 2>&1 || say "ldd $program: $(cat "$work/said")"
    ! grep 'not found' "$work/said" || say "$program misses libraries"
    in_root "$program" --version >"$work/said" 2>&1 || say "$program --version failed"
    echo "$(cat "$work/said")"
    [[ $(cat "$work/said") =~ ^${program##*/}\ [0-9.]+$ ]] || say "$program --version said that"
    status=0
    in_root "$program" --help >"$work/out" 2>"$work/err" || status=$?
    ((status == 0)) && grep -q "^Usage: ${program##*/}" "$work/out" && [[ ! -s $work/err ]] ||
      say "$program --help: status $status, $(head -n 1 "$work/err")"
    status=0
    in_root "$program" --bogus >"$work/out" 2>"$work/err" || status=$?
    ((status == 2)) && [[ ! -s $work/out ]] && grep -q "^Usage: ${program##*/}" "$work/err" ||
      say "$program --bogus: status $status, $(head -n 1 "$work/out")"
  done
}
