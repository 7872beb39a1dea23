#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two friends on one server wear down the same raid boss, and a third must wait while one of them
# fights it. Then the finder moves to a new device.
set -euo pipefail
source "$(dirname "$0")/lib/server.bash" "$1"
start_server

attack='keep-tapping RaidRow/Challenge until scene BattleLobby
keep-tapping RaidStartButton until scene Battle
wait 5
tap Slot0
keep-tapping DefaultOk/Ok GiveUpButton until scene BattleResult 400
keep-tapping TapOn PowerResultsDlg/Close until scene Lobby
keep-tapping "やめておく" BackToHome RaidButton until tappable RaidRow/Challenging
keep-tapping RaidRow/Challenging until scene RaidScene
until object RankRow
tree'

play finder >"$work/finder.txt" <<END
include tests/journeys/steps/veteran.play
include tests/journeys/steps/show_codes.play
restart
include tests/journeys/steps/enter.play
include tests/journeys/steps/map.play
keep-tapping stage1 StartButton Slot0 TapOn PowerResultsDlg/Close DefaultOk/Ok No "やめておく" until dialog RaidBossAppearanceDlg 3000
keep-tapping RaidBossAppearanceDlg/Ok until tappable RaidRow/Challenge
$attack
END

play friend >"$work/friend.txt" <<END
include tests/journeys/steps/veteran.play
keep-tapping FriendButton until scene FriendScene
include tests/journeys/steps/friend_code.play $(label MyCode <"$work/finder.txt")
keep-tapping DefaultOk/Ok Back until scene Lobby
keep-tapping RaidButton until tappable RaidRow/Challenge
$attack
END

first=$(label HitPoints <"$work/finder.txt")
second=$(label HitPoints <"$work/friend.txt")
((${second%/*} < ${first%/*})) || { echo "the boss went from $first to $second" && exit 1; }
(($(grep -c '" Rank at' "$work/friend.txt") == 2)) || { echo 'both must be ranked' && exit 1; }

# The friend attacks again once rested, and the game ends in the middle of the battle. A third
# player who waits in the battle lobby meanwhile is turned away, pays nothing, and finds the friend
# still fighting.
play friend <<END
include tests/journeys/steps/enter.play
keep-tapping RaidButton until tappable RaidRow/Challenging
keep-tapping RaidRow/Challenging until scene RaidScene
clock +31
until tappable JoinButton
keep-tapping JoinButton until scene BattleLobby
keep-tapping RaidStartButton until scene Battle
wait 5
END

play latecomer <<END
include tests/journeys/steps/veteran.play
keep-tapping FriendButton until scene FriendScene
include tests/journeys/steps/friend_code.play $(label MyCode <"$work/finder.txt")
keep-tapping DefaultOk/Ok Back until scene Lobby
keep-tapping RaidButton until tappable RaidRow/Challenge
keep-tapping RaidRow/Challenge until scene BattleLobby
until tappable RaidStartButton
tap RaidStartButton
until text "他の人が既に参加しているゾ"
keep-tapping DefaultOk/Ok until scene Lobby
expect record raid_heart 5
keep-tapping BackToHome RaidButton until tappable RaidRow/Portrait
keep-tapping RaidRow/Portrait until scene RaidScene
until object Challenger
expect not object JoinButton
END

play newDevice <<END
keep-tapping Skip ConfirmTermsDlg/YES IsNewUserDlg/Continue until dialog MigrationInputDlg
wait 1
tap MigrationInputDlg/Id
type $(label Id <"$work/finder.txt")
tap MigrationInputDlg/Password
type $(label Password <"$work/finder.txt")
tap MigrationInputDlg/Ok
keep-tapping DefaultYesNo/Yes until text "引き継ぎが完了しました"
keep-tapping DefaultOk/Ok Skip until dialog ConfirmTermsDlg
keep-tapping ConfirmTermsDlg/YES until tappable touchtoNextScene
include tests/journeys/steps/enter.play
expect text "Lv.5"
END

play finder <<<'keep-tapping Skip until dialog IsNewUserDlg'
