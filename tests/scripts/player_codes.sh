#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Players on one server in another process. One who registered first tries to take a later
# player's friend code and transfer id as her own, and is refused: a third player's request by that
# code reaches its owner. Then a stranger guesses the owner's transfer password, is turned away
# even for the right one once he has guessed wrong a few times, and the server's log tells of it
# without the password. A player who guesses promotion codes is turned away in the same way, and
# told to wait.
set -euo pipefail
source "$(dirname "$0")/lib/server.bash" "$1"
start_server

enter='include tests/journeys/steps/enter.play'
# From the start to the home lobby, past the tutorial, under the name given.
newcomer() {
  cat <<END
include tests/journeys/steps/register_as.play $1
record tutorial_step 85
restart
$enter
END
}

play hotaru <<<"$(newcomer ほたる)"
play akari >"$work/akari.txt" <<END
$(newcomer あかり)
include tests/journeys/steps/show_codes.play
END
code=$(label MyCode <"$work/akari.txt")
id=$(label Id <"$work/akari.txt")
password=$(label Password <"$work/akari.txt")
[ -n "$code" ] && [ -n "$id" ] && [ -n "$password" ] || { echo 'あかり has no codes' && exit 1; }

# ほたる writes each code of あかり's into her own record, as a changed client could.
for claim in "public_id ${code,,}" "public_id $code" "support_id ${id//-/}" "player_id $code"; do
  if play hotaru >"$work/claim.txt" 2>&1 <<<"$enter
record $claim"; then
    echo "ほたる took あかり's $claim" && exit 1
  fi
  grep -q 'another player holds that code' "$work/claim.txt" || { cat "$work/claim.txt" && exit 1; }
done

play tsubaki <<END
$(newcomer つばき)
keep-tapping FriendButton until scene FriendScene
include tests/journeys/steps/friend_code.play $code
expect text "あかりが助っ人になったゾ"
END

# Clears a field, types a word into it and sends it, waits for the answer and closes it: the
# field, the word, the button that sends, the answer's text and the dialog that shows it.
send_word() {
  cat <<END
tap $1
$(for _ in $(seq 1 12); do echo 'key Backspace'; done)
type $2
tap $3
until text "$4"
keep-tapping $5/Ok until not dialog $5
END
}

# A stranger's wrong guesses; then even the right password finds nothing for a while.
guess() {
  send_word MigrationInputDlg/Password "$1" MigrationInputDlg/Ok "情報が見つからないゾ" ErrorDlg
}
play stranger <<END
keep-tapping Skip ConfirmTermsDlg/YES IsNewUserDlg/Continue until dialog MigrationInputDlg
wait 1
tap MigrationInputDlg/Id
type $id
$(for i in $(seq 1 5); do guess "guess$i"; done)
$(guess "$password")
END
grep -q "turned away for 15 minutes after 5 wrong passwords" "$work/server.log" ||
  { echo 'the server did not log the turned-away transfer id' && exit 1; }
! grep -q -e "$password" -e guess "$work/server.log" || { echo 'the log holds a password' && exit 1; }

# つばき tries words for promotion codes, and then a real one.
redeem() {
  send_word PromotionCode/Code "$1" PromotionCode/Send "$2" DefaultOk
}
wrong='コードが無効だゾ。シリアルコードを確認してね'
play tsubaki <<END
$enter
include tests/journeys/steps/options.play
tap SerialCode
$(for i in $(seq 1 5); do redeem "WORD$i" "$wrong"; done)
$(redeem LANTERN 'しばらく待ってから、もう一度ためしてね')
END
grep -q "promotion codes of player .* turned away for 15 minutes after 5 wrong codes" \
  "$work/server.log" || { echo 'the server did not log the turned-away codes' && exit 1; }
! grep -q -e WORD -e LANTERN "$work/server.log" || { echo 'the log holds a code' && exit 1; }
