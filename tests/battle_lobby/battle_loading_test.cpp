#include "battle_lobby/battle_lobby_test.h"
#include "framework/core/scene_manager.h"

namespace {

class BattleLoadingTest : public BattleLobbyTest {
 protected:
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

}  // namespace
