// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/flow/battle_data_controller.h"
#include "battle/prefabs/battle_assets.h"
#include "battle_lobby/battle_lobby_test.h"
#include "battle_lobby/loading/battle_loading_main.h"
#include "framework/core/scene_manager.h"
#include "framework/player/player_team_data.h"

namespace {

// Plays the load between lobby and battle: one that fails and is retried or given up, one under a
// slow fade, and one whose opponent has no leader. Each test starts from the lobby and passes
// AwaitSendOff, so that what it does next acts on the load and not on the start request.
class BattleLoadingTest : public BattleLobbyTest {
 protected:
  // The network is back on before this returns, so the caller's Retry or Cancel is answered with a
  // working connection.
  void FailToLoad() {
    OpenLobby();
    Play("tap StartButton");
    AwaitSendOff();
    Play(
        "network off\nuntil dialog NetworkErrorDlg 60\nexpect scene BattleLoading\nwait 1\nnetwork "
        "on");
  }
};

TEST_F(BattleLoadingTest, AFailedLoadCanBeRetried) {
  FailToLoad();
  Play("tap NetworkErrorDlg/Retry\nuntil scene Battle");
}

TEST_F(BattleLoadingTest, GivingUpAFailedLoadGoesHome) {
  FailToLoad();
  Play("tap NetworkErrorDlg/Cancel\nuntil scene Lobby");
}

TEST_F(BattleLoadingTest, ALoadThatEndsWithinTheFadeWaitsForIt) {
  OpenLobby();
  Play("tap StartButton");
  AwaitSendOff();
  constexpr float kSlowFade = 20;
  SceneManager::Instance().LoadScene(Define::SceneIndex::BATTLE_LOADING_SCENE, true, kSlowFade);
  Play("until scene Battle 90");
}

TEST_F(BattleLoadingTest, AnOpponentWithoutALeaderLoadsAndClearingEmptiesTheStage) {
  OpenLobby();
  Play("tap StartButton");
  AwaitSendOff();
  auto& setUp = *BattleDataController::Instance().GetBattleSettingData();
  // The list gets MAX_UNIT_SLOT default entries, so leader slot 2 points to a place without a
  // unit.
  setUp.SetFriendBattleUnitDataList(BattleSettingData::Team(PlayerTeamData::MAX_UNIT_SLOT));
  setUp.SetFriendBattleLeaderSlotindex(2);
  Play("until scene Battle 90");
  EXPECT_FALSE(BattleAssets::Loaded().stageBgImage_.empty());
  EXPECT_FALSE(BattleAssets::Loaded().unitObject_.empty());

  BattleLoadingMain::Clear();
  EXPECT_TRUE(BattleAssets::Loaded().stageBgImage_.empty());
  EXPECT_TRUE(BattleAssets::Loaded().unitObject_.empty());
}

}  // namespace
