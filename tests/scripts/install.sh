#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a temporary prefix and checks it as a desktop would: the launcher and the AppStream
# file pass their validators, every icon and manual page is whole, and the installed game, started
# from another folder in a real window, shows its icon and keeps each kind of the player's files in
# its own folder, after moving an old folder there. The server's unit starts the installed server,
# and the uninstall target leaves nothing behind.
set -euo pipefail
build=$(realpath "$1")
id=com.example.LanternLane
problems=0
say() { echo "$*" && problems=$((problems + 1)); }

if [[ ${2:-} != inside ]]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  prefix=$work/prefix
  cmake --install "$build" --prefix "$prefix" >/dev/null
  share=$prefix/share

  desktop-file-validate "$share/applications/$id.desktop" || say "the launcher is not valid"
  grep -qx "Icon=$id" "$share/applications/$id.desktop" || say "the launcher names another icon"
  appstreamcli validate --pedantic --no-net "$share/metainfo/$id.metainfo.xml" >"$work/said" ||
    say "the AppStream file is not valid: $(cat "$work/said")"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" ||
    say "the AppStream file launches another launcher"
  version=$("$prefix/bin/lantern-lane" --version)
  grep -q "<release version=\"${version#lantern-lane }\"" "$share/metainfo/$id.metainfo.xml" ||
    say "the AppStream file's release is not $version"
  for file in copyright CC-BY-SA-4.0.txt GPL-3.0-or-later.txt changelog.gz; do
    [[ -s $share/doc/lantern-lane/$file ]] || say "share/doc/lantern-lane has no $file"
  done

  for size in 16 22 24 32 48 64 128 256 512; do
    icon=$share/icons/hicolor/${size}x$size/apps/$id.png
    measured=$(/usr/bin/python3 -c 'import struct, sys
data = open(sys.argv[1], "rb").read(24)
print("%dx%d" % struct.unpack(">II", data[16:24]) if data[:8] == b"\x89PNG\r\n\x1a\n" else "none")' "$icon" 2>&1)
    [[ $measured == "${size}x$size" ]] || say "the icon of $size pixels measures $measured"
  done
  rsvg-convert "$share/icons/hicolor/scalable/apps/$id.svg" >/dev/null || say "the scalable icon"

  # Each page is clean, and names every option that the program's --help shows.
  for program in lantern-lane lantern-lane-server; do
    page=$share/man/man6/$program.6.gz
    warnings=$(zcat "$page" | groff -man -ww -z 2>&1) && [[ -z $warnings ]] || say "$page: $warnings"
    lexgrog "$page" >/dev/null || say "$page has no NAME that lexgrog can read"
    MANWIDTH=100 man -l "$page" >"$work/page" 2>&1 || say "man cannot show $page"
    for option in $("$prefix/bin/$program" --help | grep -oE -- '--[a-z-]+' | sort -u); do
      grep -q -- "$option" "$work/page" || say "$page does not tell of $option"
    done
    for part in OPTIONS FILES ENVIRONMENT EXAMPLES; do
      grep -q "^$part" "$work/page" || say "$page has no $part"
    done
  done

  # The service names the installed server, passes systemd's checks, and starts it with its
  # database in the state folder, listening on this computer only.
  unit=$prefix/lib/systemd/system/lantern-lane-server.service
  command=$(sed -n 's/^ExecStart=//p' "$unit")
  [[ $command == "$prefix/bin/lantern-lane-server "* ]] || say "the unit starts $command"
  MANPATH=$share/man systemd-analyze verify "$unit" >"$work/said" 2>&1 ||
    say "the unit is not valid: $(cat "$work/said")"
  systemd-analyze security --offline=true --threshold=20 "$unit" >"$work/said" 2>&1 ||
    say "the unit is exposed: $(tail -n 1 "$work/said")"
  listen=$(sed -n 's/^Environment=LISTEN=//p' "$unit")
  [[ $listen == 127.0.0.1:* ]] || say "the unit listens on $listen"
  mkdir "$work/state"
  command=${command//'${STATE_DIRECTORY}'/$work/state}
  read -r -a command <<<"${command//'${LISTEN}'/${listen%:*}:0}"
  coproc service { exec "${command[@]}" 2>/dev/null; }
  read -r -t 30 greeting <&"${service[0]}" || true
  [[ $greeting == "listening on http://127.0.0.1:"* ]] || say "the service said: $greeting"
  [[ -f $work/state/server.db ]] || say "the service keeps no database in its state folder"
  kill "$service_PID" && wait "$service_PID" || true

  mkdir "$work/screen" "$work/elsewhere"
  xvfb-run --auto-servernum --server-args="-screen 0 1136x640x24 -fbdir $work/screen" \
    bash "$0" "$build" inside "$work" || problems=$((problems + 1))

  # Uninstalling leaves no file, and none of the game's own folders.
  cmake --build "$build" --target uninstall >/dev/null || say "the uninstall failed"
  left=$(find "$prefix" -type f; find "$prefix" -depth -type d -name '*lantern-lane*')
  [[ -z $left ]] || say "the uninstall left $left"
  exit $((problems > 0))
fi

work=$3
trap 'kill "${running:-}" 2>/dev/null || true' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
export XDG_DATA_HOME=$work/data XDG_STATE_HOME=$work/state SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
settings=$XDG_CONFIG_HOME/lantern-lane cache=$XDG_CACHE_HOME/lantern-lane
data=$XDG_DATA_HOME/lantern-lane state=$XDG_STATE_HOME/lantern-lane
mkdir -p "$HOME" "$data/saves" "$data/UnitPhotos"
echo '{"kept":"1"}' >"$data/saves/kept.json"
echo 'kept' >"$data/UnitPhotos/kept.png"

source "$(dirname "${BASH_SOURCE[0]}")/lib/clicks.bash"
any_file_in() { [[ -n $(find "$1" -type f 2>/dev/null | head -n 1) ]]; }

cd "$work/elsewhere"
"$work/prefix/bin/lantern-lane" &
running=$!
window=$(timeout 60 xdotool search --sync --classname '^lantern-lane$' | head -n 1)

# The icon's size, then a corner, which the rounded tile leaves clear, and its opaque middle. The
# window is given its icon just after it is mapped, so wait for the property first.
has_icon() { xprop -id "$window" -notype 32c _NET_WM_ICON | grep -q =; }
wait_for 10 has_icon || say "the window never got an icon"
icon=$(xprop -id "$window" -notype 32c _NET_WM_ICON | /usr/bin/python3 -c 'import sys
values = [int(word) for word in sys.stdin.read().split("=", 1)[1].replace(",", " ").split()]
width, height, pixels = values[0], values[1], values[2:]
print(width, height, pixels[0] >> 24, pixels[height // 2 * width + width // 2] >> 24)') || icon=none
[[ $icon == "256 256 0 255" ]] || say "the window's icon (width, height, corner and middle alpha): $icon"

# New players agree to the terms, give a name and download the archives. The positions are those
# of the buttons at this screen size, once each dialog has come to rest.
wait_for 60 test -e "$settings/saves/setup.json" || say "the title never came"
wait_for 30 eval 'click 703 454; test -e "$settings/saves/ferms.json"' || say "the terms stayed"
sleep 1 && click 673 387 && sleep 1
click 568 304 && xdotool type --delay 50 Konta && click 568 413
downloaded() { any_file_in "$cache/archives" && compgen -G "$cache/UnitPhotos/up*.png" >/dev/null; }
wait_for 120 eval 'click 568 320; click 977 387; downloaded' || say "nothing was downloaded"
kill "$running"
wait "$running" 2>/dev/null || true

for file in saves/setup.json saves/ferms.json saves/kept.json preferences.json; do
  [[ -f $settings/$file ]] || say "the settings folder has no $file"
done
any_file_in "$cache/archives" || say "the cache folder has no archive"
compgen -G "$cache/UnitPhotos/up*.png" >/dev/null || say "the cache folder has no unit picture"
[[ -f $cache/UnitPhotos/kept.png ]] || say "the old unit picture did not move to the cache"
for file in server.db device/sign_in_id; do
  [[ -f $data/$file ]] || say "the data folder has no $file"
done
for file in lantern-lane.log saves/NewFlag.json; do
  [[ -f $state/$file ]] || say "the state folder has no $file"
done
for kind in saves preferences.json archives UnitPhotos; do
  [[ ! -e $data/$kind ]] || say "$kind is still in the data folder"
done
outside=$(find "$work/elsewhere" "$HOME" -mindepth 1)
[[ -z $outside ]] || say "files landed outside the folders: $outside"
((problems == 0))
