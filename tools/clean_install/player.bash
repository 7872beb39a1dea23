# SPDX-License-Identifier: GPL-3.0-or-later
# A new user of the tried root plays from the first start to the home lobby, in a window on an X
# server of this computer whose socket the root shares, with SDL's silent sound driver. The clicks
# are at the positions of the buttons on a screen of 1136 by 640, once each dialog has come to rest.
player=konta
screen_size=1136x640

open_screen() {
  mkdir "$work/screen"
  local number=$work/display
  if [[ -n $display ]]; then
    Xvfb ":$display" -screen 0 "${screen_size}x24" -fbdir "$work/screen" -nolisten tcp \
      >/dev/null 2>&1 &
  else
    Xvfb -displayfd 3 -screen 0 "${screen_size}x24" -fbdir "$work/screen" -nolisten tcp \
      3>"$number" >/dev/null 2>&1 &
  fi
  local server=$!
  cleanups+=("kill $server; wait $server")
  for _ in {1..40}; do
    [[ -n $display || -s $number ]] && break
    sleep 0.25
  done
  display=${display:-$(cat "$number")}
  export DISPLAY=:$display
  # Its frame buffer, which the shots read, tells this server from another on the same display.
  for _ in {1..40}; do
    kill -0 "$server" 2>/dev/null || break
    [[ -f $work/screen/Xvfb_screen0 ]] && xdotool getmouselocation >/dev/null 2>&1 && return
    sleep 0.25
  done
  say "no X server started on :$display" && finish && exit 1
}

shot() {
  [[ -n $shots ]] || return 0
  mkdir -p "$shots"
  python3 "$here/clean_install/screen.py" "$work/screen/Xvfb_screen0" "$shots/$1.png"
}
source "$here/../tests/scripts/lib/clicks.bash"
logged() { grep -q "$1" "$home/.local/state/lantern-lane/lantern-lane.log" 2>/dev/null; }

# The game runs in the root as the player, started as a login would, until the file `stop` appears
# there; then it gets SIGTERM, as at the end of a session, and has twenty seconds to end.
start_game() {
  rm -f "$tried/root/stop" "$tried/root/game-status" "$tried/root/game-threads"
  in_root --bind-ro=/tmp/.X11-unix /bin/sh -c "
    setpriv --reuid=$player --regid=$player --init-groups --reset-env \
      env DISPLAY=:$display SDL_AUDIODRIVER=dummy lantern-lane &
    game=\$!
    while [ ! -e /root/stop ] && kill -0 \$game 2>/dev/null; do sleep 0.5; done
    cat /proc/\$game/task/*/comm >/root/game-threads 2>/dev/null
    kill \$game 2>/dev/null
    for _ in \$(seq 40); do kill -0 \$game 2>/dev/null && sleep 0.5; done
    kill -0 \$game 2>/dev/null && echo 'the game outlived SIGTERM' && kill -9 \$game
    wait \$game
    echo \$? >/root/game-status" >"$work/game-said" 2>&1 &
  game=$!
  cleanups+=("touch $tried/root/stop; wait $game")
}
stop_game() {
  touch "$tried/root/stop"
  wait "$game" || true
  # SDL plays through a thread of its own once a sound device is open.
  grep -q '^SDLAudio' "$tried/root/game-threads" ||
    say "the game opened no sound device; its threads: $(xargs <"$tried/root/game-threads")"
  [[ $(cat "$tried/root/game-status" 2>/dev/null) == 0 ]] ||
    say "SIGTERM ended the game with $(cat "$tried/root/game-status" 2>/dev/null)"
}

play_to_lobby() {
  step "a new user plays to the home lobby"
  in_root useradd --create-home --shell /bin/bash "$player"
  home=$tried/home/$player
  open_screen
  start_game
  timeout 60 xdotool search --sync --classname '^lantern-lane$' >/dev/null ||
    { say "no window opened: $(cat "$work/game-said")" && return; }
  wait_for 60 logged "Change Scene.*TITLE_SCENE" || say "the title never came"
  sleep 3 && shot 1-title
  walk_to_lobby
  shot 4-lobby
  stop_game
  check_players_folders
}

# Each step clicks until what it leads to is seen, in the log or on disk, as dialogs come to rest
# at their own pace.
walk_to_lobby() {
  local settings=$home/.config/lantern-lane
  wait_for 30 eval 'click 703 454 1; test -e "$settings/saves/ferms.json"' || say "the terms stayed"
  sleep 1 && click 673 387 1
  click 568 304 && xdotool type --delay 50 Konta && sleep 0.5 && shot 2-name && click 568 413 2
  wait_for 30 eval 'click 568 320 1; logged "Change Scene.*ENTRY_SCENE"' ||
    say "no entry after the title"
  wait_for 180 eval 'click 977 387 1; logged "Change Scene.*NOTICE_SCENE"' ||
    say "the download never ended"
  shot 3-daily-bonus
  # The daily bonus, the gift that it brings and the news, to the home lobby.
  wait_for 60 eval 'click 568 580 1; click 568 413 1; click 852 560 1;
    logged "Change Scene.*LOBBY_SCENE"' ||
    say "the home lobby never came"
  sleep 3
  wait_for 30 eval 'click 947 478 1; click 688 413 2; logged progress_tutorial_step' ||
    say "the tutorial would not be skipped"
  sleep 5
}

# The player's files went to the XDG folders of the new user's home, and nowhere else there.
check_players_folders() {
  local folder file
  for folder in .config .cache .local/share .local/state; do
    [[ -d $home/$folder/lantern-lane ]] || say "no ~/$folder/lantern-lane"
  done
  for file in .config/lantern-lane/preferences.json .local/share/lantern-lane/server.db \
    .local/state/lantern-lane/lantern-lane.log; do
    [[ -s $home/$file ]] || say "no ~/$file"
  done
  [[ $(stat -c %u "$home/.local/share/lantern-lane/server.db") == $(in_root id -u "$player") ]] ||
    say "the database does not belong to the player"
  local others
  others=$(cd "$home" && find . -mindepth 1 -not -path './.config/lantern-lane*' \
    -not -path './.cache/lantern-lane*' -not -path './.local/share/lantern-lane*' \
    -not -path './.local/state/lantern-lane*' -not -name .bashrc -not -name .profile \
    -not -name .bash_logout -not -type d)
  [[ -z $others ]] || say "the game wrote elsewhere in the home: $others"
  # The engine reports what it could not load, a font or a sound device, on standard error.
  grep -v '^$' "$work/game-said" | grep -iv 'Attempted to remove' >"$work/game-errors" || true
  [[ ! -s $work/game-errors ]] || say "the game said: $(head -n 5 "$work/game-errors")"
  echo "the log: $(grep -c . "$home/.local/state/lantern-lane/lantern-lane.log") lines," \
    "$(grep -c ' warning ' "$home/.local/state/lantern-lane/lantern-lane.log" || true) warnings," \
    "$(grep -c ' error ' "$home/.local/state/lantern-lane/lantern-lane.log" || true) errors"
}
