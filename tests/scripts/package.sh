#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package and checks it as Debian would: lintian finds no error, it depends on the
# packages of the libraries that the programs link and on the fonts, its programs are stripped, it
# holds what an install holds, below /usr, and its service starts the packaged server. The built
# programs carry no path of the source or the build folder, so that two builds agree.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/checks.bash" "$1"

# The sanitizers keep the full paths of the sources that they report on; such builds are never
# shipped.
grep -qx 'LANTERN_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" ||
  for program in lantern-lane lantern-lane-server; do
    found=$(strings -a "$build/$program" | grep -F -e "$root/" -e "$build/" | head -n 3 || true)
    [[ -z $found ]] || say "$program names the folders it was built in: $found"
  done

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/said" 2>&1 ||
  { cat "$work/said" && exit 1; }
deb=$(echo "$work"/lantern-lane_*.deb)
[[ -f $deb ]] || { echo "no package was made" && exit 1; }

lintian --fail-on error "$deb" >"$work/lint" 2>&1 || say "lintian: $(grep '^E:' "$work/lint")"
depends=$(dpkg-deb --field "$deb" Depends)
for package in libc6 libsdl2-2.0-0 libcurl4 libsqlite3-0 fonts-mplus fonts-motoya-l-maruberi; do
  [[ $depends =~ (^|, )$package ]] || say "the package does not depend on $package: $depends"
done

dpkg-deb --extract "$deb" "$work/root"
for file in usr/bin/lantern-lane usr/bin/lantern-lane-server usr/share/lantern-lane/resources \
  usr/share/applications/com.example.LanternLane.desktop usr/share/man/man6/lantern-lane.6.gz \
  usr/share/doc/lantern-lane/copyright usr/lib/systemd/system/lantern-lane-server.service; do
  [[ -e $work/root/$file ]] || say "the package has no /$file"
done
for program in lantern-lane lantern-lane-server; do
  file "$work/root/usr/bin/$program" | grep -q ', stripped' || say "/usr/bin/$program is not stripped"
done
# Its scripts stop the service before a removal and forget it at a purge; tools/clean-install
# runs them under systemd.
dpkg-deb --control "$deb" "$work/control"
for script in postinst prerm postrm; do
  [[ -x $work/control/$script ]] && sh -n "$work/control/$script" ||
    say "the package has no $script that sh can read"
done
grep -qx 'ExecStart=/usr/bin/lantern-lane-server .*' \
  "$work/root/usr/lib/systemd/system/lantern-lane-server.service" ||
  say "the packaged service starts another server"
finish
