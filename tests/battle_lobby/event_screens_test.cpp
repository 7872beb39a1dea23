// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/battle_lobby_test.h"
#include "battle_lobby/event/event_stage_popup_dlg.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "network/models/stage_models.h"
#include "network/records/api_command.h"
#include "network/records/stage_records.h"
#include "platform/time/device_clock.h"
#include "rules/content/stage_function.h"

namespace {

// Shows the popup list of events over an open lobby and checks which event it offers, what period
// it prints and where its detail button leads. The rows come either from Festival, made by hand
// with an end of the test's choosing, or from ListedAt, which moves the clock on and asks the
// server. As the clock is only moved forward, the times within one test have to rise.
class EventScreens : public BattleLobbyTest {
 protected:
  EventScreens() { OpenLobby(); }

  void OpenList(std::vector<rows::OpenEventStage> events) {
    DialogManager::Instance().AddDialog<EventStagePopupDlg>("EventStagePopupDlg")->Init(events);
    Play("wait 1");
  }

  // The events that the server lists at that time, which must not be earlier than the clock.
  std::vector<rows::OpenEventStage> ListedAt(const std::string& utc) {
    const TimeSpan ahead = DateTime::Parse(utc) - DeviceClock::UtcNow();
    if (ahead < TimeSpan()) throw std::invalid_argument(utc + " has passed");
    // Whole seconds only: the fraction is dropped, so the clock can land just short of the time
    // asked for.
    Play(fmt::format("clock +{}", static_cast<std::int64_t>(ahead.TotalSeconds())));
    return Ask<APIEventStageAllRes>(APICommand::EVENT_STAGE_ALL, StageFunction::event_stage_all)
        .field;
  }

  // Times are in UTC and shown nine hours later, so this start of 20:05 on 3 February is printed
  // as 2/4 5:05.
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

// One event runs at a time, whatever the date, and the list says when it ends, in the player's
// zone.
TEST_F(EventScreens, TheListShowsTheEventOfTheSeason) {
  struct Shown {
    const char* utc;
    const char* period;
  };
  // At nine hours ahead, 14:59 UTC on 31 August is 23:59 for the player, and 15:00:30 is already 1
  // September, when the next event runs. The winter's event spans the new year, and its end
  // follows the leap year: 2/29 when it ends in 2028.
  for (const Shown& shown : {
           Shown{"2026-04-15T04:00:00Z", "3/1 0:00 ～ 6/30 23:59まで"},
           Shown{"2026-08-31T14:59:00Z", "7/1 0:00 ～ 8/31 23:59まで"},
           Shown{"2026-08-31T15:00:30Z", "9/1 0:00 ～ 11/30 23:59まで"},
           Shown{"2026-12-31T14:59:00Z", "12/1 0:00 ～ 2/28 23:59まで"},
           Shown{"2026-12-31T15:00:30Z", "12/1 0:00 ～ 2/28 23:59まで"},
           Shown{"2027-12-31T15:00:30Z", "12/1 0:00 ～ 2/29 23:59まで"},
       }) {
    SCOPED_TRACE(shown.utc);
    const auto events = ListedAt(shown.utc);
    ASSERT_EQ(events.size(), 1u);
    OpenList(events);
    Play(fmt::format("expect text \"{}\"", shown.period));
    DialogManager::Instance().CloseAll(false);
    Play("wait 1");
  }
}

TEST_F(EventScreens, AnEventThatClosesWhileListedIsRefused) {
  OpenList(ListedAt("2026-08-31T14:59:00Z"));
  // The 120 seconds lead from 14:59 to 15:01, a minute past the end, while the list still shows
  // the row it was given.
  Play(R"(expect text "7/1 0:00 ～ 8/31 23:59まで"
          clock +120
          tap Detail
          until text "イベントの開催期間外だゾ")");
  EXPECT_EQ(ListedAt("2026-08-31T15:02:00Z").front().event_name, "もみじのお月見");
}

TEST_F(EventScreens, ALongLadderOpensAtItsNewestStep) {
  PlayerEventStageStepClear cleared;
  cleared.field.push_back({.event_id = 1, .step_id = 5});
  host_->WriteRecord(cleared.kKey, json::Write(cleared));
  ListedAt("2026-07-15T03:00:00Z");  // the summer, when the festival runs
  OpenList({Festival("2999-01-01 00:00:00")});
  Play("tap Detail\nuntil text \"ステージ6\"\nwait 1");

  const Ref<SceneObject> steps = Scene::Find("Steps");
  // Five steps are cleared, so the ladder has those five and the next one, which is the last
  // child.
  ASSERT_EQ(steps->ChildCount(), 6);
  // The new name lets the script reach this one row, whose Move button has namesakes in the
  // others.
  steps->Child(5)->SetName("Newest");
  Play("tap Newest/Move\nuntil scene BattleLobby");
  EXPECT_EQ(GlobalSceneDataManager::Instance().selectEventStep_, 6);
  EXPECT_EQ(GlobalSceneDataManager::Instance().currentBattleType, Define::BattleType::EVENT);
}

}  // namespace
