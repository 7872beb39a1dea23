// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/battle_lobby_test.h"
#include "battle_lobby/event/event_stage_popup_dlg.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "network/models/stage_models.h"

namespace {

class EventScreens : public BattleLobbyTest {
 protected:
  EventScreens() { OpenLobby(); }

  void OpenList(std::vector<rows::OpenEventStage> events) {
    DialogManager::Instance().AddDialog<EventStagePopupDlg>("EventStagePopupDlg")->Init(events);
    Play("wait 1");
  }

  static rows::OpenEventStage Festival(const std::string& end) {
    return {1, "", "event_festival", end, "2001-02-03 20:05:00"};
  }
};

TEST_F(EventScreens, NoEventShowsTheEmptyRow) {
  OpenList({});
  Play("expect object EmptyRow\nexpect not object EventRow");
}

TEST_F(EventScreens, AnEventThatHasEndedIsRefusedAndTheListStays) {
  OpenList({Festival("2001-03-01 00:00:00")});
  Play(R"(expect text "2/4 5:05 ～ 3/1 9:00まで"
          tap Detail
          until text "イベントの開催期間外だゾ"
          keep-tapping DefaultOk/Ok until not dialog DefaultOk
          wait 1
          expect tappable Detail)");
}

TEST_F(EventScreens, ALongLadderOpensAtItsNewestStep) {
  PlayerEventStageStepClear cleared;
  cleared.field.push_back({.event_id = 1, .step_id = 5});
  host_->WriteRecord(cleared.kKey, json::Write(cleared));
  OpenList({Festival("2999-01-01 00:00:00")});
  Play("tap Detail\nuntil text \"ステージ6\"\nwait 1");

  const Ref<SceneObject> steps = Scene::Find("Steps");
  ASSERT_EQ(steps->ChildCount(), 6);
  steps->Child(5)->SetName("Newest");
  Play("tap Newest/Move\nuntil scene BattleLobby");
  EXPECT_EQ(GlobalSceneDataManager::Instance().selectEventStep_, 6);
  EXPECT_EQ(GlobalSceneDataManager::Instance().currentBattleType, Define::BattleType::EVENT);
}

}  // namespace
