# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by a script that needs a display, with the screen's size and the script's own arguments:
# `source lib/xvfb.bash 1136x640 "$@"`. Outside, it runs the script again inside a new X server
# whose frame buffer (Xvfb_screen0) lies in a temporary working folder, and exits with its status.
# Inside, it returns in that folder, with the sound off and the game, once started as $running,
# ended with the script.
if [[ ${3:-} != inside ]]; then
  script=$(realpath "$0")
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  xvfb-run --auto-servernum --server-args="-screen 0 ${1}x24 -fbdir $work" bash "$script" "$2" inside
  exit
fi
# The game is waited for, so that no late write of its races the removal of the working folder.
trap 'kill "${running:-}" 2>/dev/null && wait "$running" 2>/dev/null || true' EXIT
# Starting SDL in a window leaves what libdbus allocates for itself, which only a debugging call
# frees; under the sanitizers the leak check would blame the game for it.
echo "leak:libdbus-1.so" >leaks.supp
export LSAN_OPTIONS=suppressions=$PWD/leaks.supp:print_suppressions=0
export SDL_AUDIODRIVER=none
