#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two players on one server in another process: one makes the other a friend by code, cannot make
# her one twice, finds her photo on the map and parts with her twice, on the map and in the friend
# battle's lobby. She reads 25 notices page by page, cannot befriend herself, keeps her music off,
# writes to support, redeems a code once and moves to a new device, where she removes her account
# at last.
set -euo pipefail
source "$(dirname "$0")/lib/server.bash" "$1"

# The server's content is the baked one, but for 25 notices.
serve_content_except tables/server/news.json
{
  printf '{"field":['
  for i in $(seq 1 25); do
    ((i == 1)) || printf ','
    printf '{"code":"n%d","title":"お知らせ%d号","desc":"本文%d","start_at":"2026-04-01 00:00:00",' \
      "$i" "$i" "$i"
    printf '"end_at":"2099-12-31 23:59:59","priority":%d,"important":0,"view":1,"img_path":""}' "$i"
  done
  printf ']}'
} >"$served/tables/server/news.json"

start_server --content-dir "$served"
# Where the named object was, in each `tree`: "x y" a line.
place() { sed -n "s/^ *tap .*\/$1 at \([0-9]*\),\([0-9]*\)$/\1 \2/p"; }

# From the splash or the title to the home lobby.
arrive='keep-tapping Skip touchtoNextScene until scene EntryScene
keep-tapping DownLoadYesNo/Yes DefaultOk/Ok DailyBonus CloseNotice until scene Lobby 120
wait 1'
# From the start to the home lobby, past the tutorial, at level 5 with one strong unit.
newcomer() {
  cat <<END
include tests/journeys/steps/register_as.play $1
record tutorial_step 85
record heart 40
record level 5
record exp 811
record unit {"field":[{"id":1,"unit_id":1,"level":40,"exp":90000,"sc_count":0}]}
restart
$arrive
END
}
# The lobby shows the notices after the sign-in while one is unread. The first page holds 1 to 10,
# the second 11 to 20 and the last 21 to 25; each is opened and read.
read_news() {
  echo "until dialog NewsPopupPanel"
  echo "wait 1"
  for i in $(seq 1 25); do
    if ((i == 11 || i == 21)); then
      echo "expect not text \"お知らせ${i}号\""
      echo "tap NextPage"
      echo "wait 1"
    fi
    echo "tap \"お知らせ${i}号\""
    echo "wait 0.3"
    echo "expect text \"本文${i}\""
    echo "tap NewsPage/Body"
    echo "wait 0.3"
  done
  echo "expect not object NextPage"
  echo "expect text \"お知らせ21号\""
  echo "expect not object UnreadBadge"
  echo "keep-tapping NewsPopupPanel/Close until not dialog NewsPopupPanel"
}

# She reads the notices from the option menu, which marks them until then. She wins the first
# stage, and her photo walks from it to the second.
play hotaru >"$work/hotaru.txt" <<END
$(newcomer ほたる)
until dialog NewsPopupPanel
wait 1
keep-tapping NewsPopupPanel/Close until not dialog NewsPopupPanel
include tests/journeys/steps/options.play
expect object NewsBadge
tap OptionDlg/News
$(read_news)
expect not object NewsBadge
keep-tapping OptionDlg/Close until not dialog OptionDlg
tap CloseMenu
keep-tapping FriendButton until scene FriendScene
until tappable CodeInput
tree
keep-tapping Back until scene Lobby
include tests/journeys/steps/map.play
wait 2
tree
keep-tapping stage1 StartButton Slot0 until scene BattleResult 600
keep-tapping TapOn PowerResultsDlg/Close DefaultOk/Ok No until scene Lobby 120
keep-tapping RaidBossAppearanceDlg/Ok RaidPopupPanel/Close until tappable MyFrame
wait 0.5
tree
wait 4
tree
END
code=$(label MyCode <"$work/hotaru.txt")
mapfile -t frames < <(place MyFrame <"$work/hotaru.txt")
mapfile -t firsts < <(place stage1 <"$work/hotaru.txt")
mapfile -t seconds < <(place stage2 <"$work/hotaru.txt")
# The frame stands above its stage as it stood above the first, and on the way in between.
offset() { read -r ax ay <<<"$1" && read -r bx by <<<"$2" && echo "$((ax - bx)) $((ay - by))"; }
[ "$(offset "${frames[2]}" "${seconds[2]}")" = "$(offset "${frames[0]}" "${firsts[0]}")" ] ||
  { echo "the photo went from ${frames[0]} to ${frames[2]}" && exit 1; }
[ "${frames[1]}" != "${frames[0]}" ] && [ "${frames[1]}" != "${frames[2]}" ] ||
  { echo 'the photo did not walk' && exit 1; }

# The other player makes her a friend, sees her team and her photo at the second stage, and
# parts with her there. The server forgets her too.
play tsubaki >"$work/tsubaki.txt" <<END
$(newcomer つばき)
$(read_news)
keep-tapping FriendButton until scene FriendScene
include tests/journeys/steps/friend_code.play $code
expect text "ほたるが助っ人になったゾ"
expect text "1/40"
keep-tapping DefaultOk/Ok until not dialog DefaultOk
tap CodeInput
type $code
tap SendCode
until text "既に助っ人だゾ"
keep-tapping DefaultOk/Ok until not dialog DefaultOk
expect text "1/40"
tap "ほたる"
until tappable TeamUnit
expect text "Lv.5"
keep-tapping FriendTeamInfoDlg/Close until not dialog FriendTeamInfoDlg
keep-tapping Back until scene Lobby
include tests/journeys/steps/map.play
wait 2
tree
END
read -r x y < <(place stage2 <"$work/tsubaki.txt")
# Of the friends' photos, the nearest to the second stage.
photo=$(place FriendFrame <"$work/tsubaki.txt" |
  awk -v x="$x" -v y="$y" '{ d = ($1 - x) ^ 2 + ($2 - y) ^ 2 } NR == 1 || d < best { best = d; at = $1 "," $2 }
    END { print at }')
play tsubaki <<END
$arrive
include tests/journeys/steps/map.play
wait 2
tap $photo
until dialog FriendListInStageDlg
expect text "Stage 2"
until tappable FriendListInStageDlg/FriendRow
wait 0.5
tap "ほたる"
until tappable FarewellButton
wait 0.5
keep-tapping FarewellButton until dialog DefaultYesNo
keep-tapping DefaultYesNo/Yes until not dialog FriendTeamInfoDlg
keep-tapping FriendListInStageDlg/Close until not dialog FriendListInStageDlg
restart
$arrive
keep-tapping FriendButton until scene FriendScene
until tappable CodeInput
expect text "0/40"
expect not text "ほたる"

# Once more a friend, and parted with from the friend battle's lobby.
include tests/journeys/steps/friend_code.play $code
expect text "ほたるが助っ人になったゾ"
keep-tapping DefaultOk/Ok until not dialog DefaultOk
keep-tapping Back until scene Lobby
keep-tapping PvpButton until scene PvpBattleLobby
until tappable Opponent1/checkbox
expect text "ほたる"
tap Opponent1/checkbox
tap Opponent1/Info
until tappable FarewellButton
wait 0.5
keep-tapping FarewellButton until dialog DefaultYesNo
keep-tapping DefaultYesNo/Yes until not dialog FriendTeamInfoDlg
wait 0.5
expect not text "ほたる"
keep-tapping StartButton until text "助っ人を選んでね"
keep-tapping DefaultOk/Ok until not dialog DefaultOk
keep-tapping Back until scene Lobby
keep-tapping FriendButton until scene FriendScene
until tappable CodeInput
expect text "0/40"
END

# Her own code is no friend's, her music stays off, her mail to support is addressed and escaped, a code pays her once, and
# she learns the id and password of her account.
mail="mailto:support@example.com?subject=%E3%81%9D%E3%81%AE%E4%BB%96"
mail+="&body=lamp%20out%0AUserID%3A%20$code%0ADEVICE%3A%20"
play hotaru >"$work/hotaru.txt" <<END
$arrive
keep-tapping FriendButton until scene FriendScene
until tappable CodeInput
tap CodeInput
type $code
tap SendCode
until text "自分のコードは入力出来ないゾ。"
keep-tapping DefaultOk/Ok until not dialog DefaultOk
keep-tapping Back until scene Lobby
include tests/journeys/steps/options.play
tap OptionDlg/Music
restart
$arrive
expect not dialog NewsPopupPanel
include tests/journeys/steps/options.play
expect not object OptionDlg/Music/Mark
expect object OptionDlg/Effects/Mark

tap OptionDlg/Support
tap SupportMenu/Inquiry
wait 0.5
tap Agree
tap Agreement/Next
wait 0.2
tap Category
tap Item3
tap Form/Message
type lamp out
wait 0.1
tap Form/Send
until opened "$mail"
keep-tapping SupportDlg/Close until not dialog SupportDlg
tap SupportMenu/Back

tap SerialCode
tap PromotionCode/Code
type LAN-TERN
tap PromotionCode/Send
until text "コードが正しく認証されたゾ"
keep-tapping DefaultOk/Ok until not dialog DefaultOk
tap PromotionCode/Send
until text "このコードは既に使用済みだゾ"
keep-tapping DefaultOk/Ok until not dialog DefaultOk
keep-tapping OptionDlg/Close until not dialog OptionDlg
tap GiftButton
until tappable ReceiveAll
tap ReceiveAll
until text "プレゼントをまとめてもらったゾ"
expect record android_seal_free 30
keep-tapping DefaultOk/Ok until not dialog DefaultOk
keep-tapping GiftBoxPopupPanel/Close until not dialog GiftBoxPopupPanel

include tests/journeys/steps/options.play
tap OptionDlg/Migration
tap ShowId
wait 1
tree
END
id=$(label Id <"$work/hotaru.txt")
password=$(label Password <"$work/hotaru.txt")

# A new device takes her account over, after a wrong password, and in the end removes it.
play newDevice <<END
keep-tapping Skip ConfirmTermsDlg/YES IsNewUserDlg/Continue until dialog MigrationInputDlg
wait 1
tap MigrationInputDlg/Id
type $id
tap MigrationInputDlg/Password
type ${password}x
tap MigrationInputDlg/Ok
until text "情報が見つからないゾ"
keep-tapping ErrorDlg/Ok until not dialog ErrorDlg
tap MigrationInputDlg/Password
key Backspace
tap MigrationInputDlg/Ok
until text "Lv.5 ほたる"
wait 0.5
keep-tapping DefaultYesNo/Yes until text "引き継ぎが完了しました"
keep-tapping DefaultOk/Ok Skip until dialog ConfirmTermsDlg
keep-tapping ConfirmTermsDlg/YES until tappable touchtoNextScene
$arrive
$(read_news)
expect text "Lv.5"
expect record android_seal_free 30

include tests/journeys/steps/options.play
tap OptionDlg/Remove
expect not tappable RemoveButton
tap RemoveCheck
tap RemoveButton
until dialog RemovedDlg
keep-tapping RemovedDlg/Ok until not dialog RemovedDlg
include tests/journeys/steps/title.play
until dialog ConfirmTermsDlg
include tests/journeys/steps/register.play
expect record tutorial_step 0
END

# The first device has no account any more.
play hotaru <<<'keep-tapping Skip until dialog IsNewUserDlg'
