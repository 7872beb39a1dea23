#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A disk that fills while the player plays, after the sign-in. A setting changed on the full disk
# is told, and saved once there is room with nothing more done; a purchase, an eleven-draw and a
# stage's end are told as a full disk, and their retry once there is room goes through once, paid
# once. Then a community server whose own disk fills answers that it is full, stays up, and writes
# again once there is room; the player is told to retry later, not to clear a disk of their own.
# Shots are left in $2 when it is given.
set -euo pipefail
source "$(dirname "$0")/lib/small_disk.bash" "$1" 96m
shots=${2:-}
shot() { [[ -z $shots ]] || echo "shot $shots/$1.png"; }
data=$disk/data
full='until text "ディスクがいっぱいで保存できません。"'

"$build/lantern-lane-play" --data-dir "$data" <<'END'
include tests/journeys/steps/register.play
record tutorial_step 85
record android_seal_free 310
record coin 20000
END
start_driver --data-dir "$data"
say "include tests/journeys/steps/enter.play" "include tests/journeys/steps/options.play"

fill
say "tap OptionDlg/Music" 'until text "ディスクがいっぱいで\nこの端末の設定"' "$(shot setting_on_a_full_disk)" \
  "tap DefaultOk/Ok" "tap OptionDlg/Close" "tap Menu/Outside"
grep -q '"bgm":"1"' "$data/saves/setup.json" || { echo "the setting was saved on a full disk" && exit 1; }
make_room
say "wait 3"
grep -q '"bgm":"0"' "$data/saves/setup.json" || { echo "the setting was lost" && exit 1; }

fill
say "keep-tapping Property/Stones until dialog ShopDlg" "tap ItemTab" 'until text "1,500"' \
  "wait 0.5" "tap Item1/Buy" "keep-tapping DefaultYesNo/Yes until dialog NetworkErrorDlg" "$full" \
  "$(shot purchase_on_a_full_disk)" "expect record coin 20000"
make_room
say "tap NetworkErrorDlg/Retry" 'until text "時計を3個ゲットしたゾ！"' "expect record coin 18500" \
  "keep-tapping DefaultOk/Ok until not dialog DefaultOk" \
  "keep-tapping ShopDlg/Close until not dialog ShopDlg"

fill
say "keep-tapping GachaButton until scene GachaShop" "until tappable rare_gacha_button_1" "wait 1" \
  "tap rare_gacha_button_1" 'until text "ガチャを回しますか？"' "wait 0.5" "tap DefaultYesNo/Yes" \
  "$full" "expect record android_seal_free 310"
make_room
say "tap NetworkErrorDlg/Retry" "until scene GachaResult" "expect record android_seal_free 10" \
  "keep-tapping TouchScreen PowerResultsDlg/Close Back until scene Lobby 120"

say "until tappable AreaButton" "tap AreaButton" "keep-tapping AreaItem1/Card until tappable stage1" \
  "keep-tapping stage1 until scene BattleLobby" "keep-tapping StartButton until scene Battle" \
  "expect record exp 0"
fill
say "keep-tapping Slot0 DefaultOk/Ok until dialog NetworkErrorDlg 400" "$full" \
  "$(shot stage_end_on_a_full_disk)" "expect record exp 0"
make_room
say "tap NetworkErrorDlg/Retry" "until scene BattleResult" "expect record exp 50"
end_driver

# The community server: its disk is not the player's to clear.
serve "$disk/server"
device=$work/device
"$build/lantern-lane-play" --server "$address" --data-dir "$device" <<'END'
include tests/journeys/steps/register.play
END
fill
start_driver --server "$address" --data-dir "$device"
say "include tests/journeys/steps/title.play" 'until text "サーバーのディスクがいっぱいで"' \
  'expect not text "ディスクにあきを作って"' "$(shot community_server_disk_full)"
grep -q 'result 1124' "$work/server.log" || { echo "not answered as a full disk" && exit 1; }
make_room
say "tap NetworkErrorDlg/Retry" "until tappable touchtoNextScene" "expect record nickname コンタロウ"
end_driver
kill -0 "$server" || { echo "the server stopped" && exit 1; }
