#include "framework/core/scene_manager.h"

#include "framework/core/global_scene_data_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "network/records/player_records.h"
#include "rules/player/player_function.h"
#include "support/player_test.h"

namespace {

using enum Define::SceneIndex;

RuleTask Refuse(APIPlayerHeartReq, BackendService& service) {
  co_return service.Fail(PerRun<int>());
}

class SceneChange : public PlayerTest {
 protected:
  SceneChange() {
    SceneManager::Instance().LoadScene(LOBBY_SCENE, false);
    Play("until scene Lobby\nwait 3");
    DialogManager::Instance().CloseAll(false);
    GlobalSceneDataManager::Instance().isReachLobby = true;
  }
};

TEST_F(SceneChange, AFadeSwallowsTapsUntilItHasEnded) {
  SceneManager::Instance().LoadScene(TITLE_SCENE);
  Play("until scene Title");
  ASSERT_TRUE(SceneManager::Instance().IsFading());
  Play("expect object SceneManager/Mask\nwait 0.5\nexpect not object SceneManager/Mask");
}

TEST_F(SceneChange, ANewDayLeadsToATitleThatTakesTaps) {
  Play("clock +86400");
  SceneManager::Instance().LoadScene(LOBBY_SCENE);
  Play("until tappable DefaultOk/Ok\ntap DefaultOk/Ok\nuntil scene Title\nwait 3");
  Play("keep-tapping ConfirmTermsDlg/YES touchtoNextScene until scene EntryScene");
}

TEST_F(SceneChange, AnEndedSessionLeadsToTheTitle) {
  for (const int code : {1101, 1103}) {
    PerRun<int>() = code;
    NetworkProcesser::Request<APIPlayerHeartRes>("player_heart/", APIPlayerHeartReq{}, Refuse);
    Play("until tappable DefaultOk/Ok\ntap DefaultOk/Ok\nuntil scene Title\nwait 2");
    EXPECT_EQ(NetworkProcesser::GetSendInfoCount(), 0);
  }
}

}  // namespace
