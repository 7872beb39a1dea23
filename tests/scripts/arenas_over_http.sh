#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# engines: sqlite postgresql
# Plays the endless mode and a friend battle against a server in another process, and then a
# friend battle between two players of one server.
set -euo pipefail
source "$(dirname "$0")/lib/server.bash" "$1" "${2:-sqlite}"
journeys=$(cd "$(dirname "$0")/../journeys" && pwd)

for journey in endless friend_battle; do
  serve "$journey" --test-controls
  "$build/lantern-lane-play" --server "$address" "$journeys/$journey.play"
  stop
done

serve rivals --test-controls
# The friend's team: unit 25 leads from the first slot; the cheapest, unit 12, is in the third. The
# friend's endless run enters the player's rankings.
play friend >"$work/friend.txt" <<END
include tests/journeys/steps/register_as.play ほたる
record tutorial_step 85
record profile_unit_id 25
record unit {"field":[{"unit_id":12,"level":3,"exp":0,"sc_count":0,"id":1},{"unit_id":20,"level":2,"exp":0,"sc_count":0,"id":2},{"unit_id":25,"level":2,"exp":0,"sc_count":0,"id":3}]}
record team {"field":[{"team_id":1,"leader_slot":1,"slot":[3,0,1,0,2]}]}
record level 3
record exp 340
restart
include tests/journeys/steps/enter.play
tap EndlessButton
keep-tapping NextButton until tappable NPC1
keep-tapping StartButton until scene Battle
until tappable Slot0
until not object Slot1
expect object Slot0/Leader
keep-tapping Slot0 Slot2 Slot4 until scene BattleResult 900
keep-tapping TapOn PowerResultsDlg/Close until scene Lobby
keep-tapping DiamondRewardCollectPopup/Close BackToHome until tappable FriendButton
keep-tapping FriendButton until scene FriendScene
until tappable CodeInput
tree
END

# The player's own units are 1, 2 and 3, so a unit 12 on the field is the friend's. Real friends
# come before the village's folk in the list.
play player <<END
include tests/journeys/steps/register.play
record tutorial_step 85
record level 3
record exp 340
record unit {"field":[{"unit_id":1,"level":20,"exp":0,"sc_count":0,"id":1},{"unit_id":2,"level":20,"exp":0,"sc_count":0,"id":2},{"unit_id":3,"level":20,"exp":0,"sc_count":0,"id":3}]}
record team {"field":[{"team_id":1,"leader_slot":1,"slot":[2,3,1,0,0]}]}
restart
include tests/journeys/steps/enter.play
keep-tapping FriendButton until scene FriendScene
include tests/journeys/steps/friend_code.play $(label MyCode <"$work/friend.txt")
keep-tapping DefaultOk/Ok Back until scene Lobby
keep-tapping PvpButton until scene PvpBattleLobby
until text "ほたる"
tap Opponent1/Info
until dialog FriendTeamInfoDlg
keep-tapping FriendTeamInfoDlg/Close until not dialog FriendTeamInfoDlg
tap Opponent1/checkbox
keep-tapping StartButton until scene Battle
until object unit_12 60
keep-tapping Slot0 Slot1 Slot2 until object WinSet 600
keep-tapping WinSet until scene BattleResult
until text "しょうり！"
keep-tapping TapOn PowerResultsDlg/Close until scene Lobby
keep-tapping DiamondRewardCollectPopup/Close BackToHome until tappable PvpButton
keep-tapping PvpButton until scene PvpBattleLobby
until text "ほたる"
until tappable Opponent2/checkbox
expect not tappable Opponent1/checkbox
until text "23:5"
keep-tapping Back until scene Lobby
keep-tapping EndlessButton until scene EndlessBattleLobby
until text "村長ゲンじい"
wait 1
wheel RankList -20
until text "ほたる"
until tappable GlobalRankTab
tap GlobalRankTab
until text "花火師のゴン"
wait 0.5
wheel RankList -20
until text "ほたる"
END
