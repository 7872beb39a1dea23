#include "framework/dialogs/dialog_manager.h"
#include "lobby_test.h"
#include "network/models/mission_models.h"
#include "network/shared/game_values.h"
#include "platform/json/json.h"

using namespace TemplateText::GAME_VALUE;

namespace {

class MissionScreenTest : public LobbyTest {
 protected:
  void SetCounters(const rows::MissionCounters& counters) {
    Play("record mission_record " + json::Write(MissionRecord{{{{counters}}}}));
  }

  // Replaces a list by missions that are all done.
  template <class Table>
  void SetMissions(const std::string& rewardType, int count, int rewardId = 0) {
    Table table;
    for (int id = 1; id <= count; ++id) {
      table.fields.push_back({id, "stage_clear", 1, rewardType, rewardId, 1, "テスト"});
    }
    SetTitleData(Table::kKey, json::Write(table));
    SetCounters({.stage_clear = 1});
  }

  void Open(const std::string& button) { Play("tap " + button + "\n wait 1"); }
  void Dismiss(const std::string& dialog) {
    Play(fmt::format("wait 1\n tap {}/Ok\n wait 1", dialog));
  }
};

}  // namespace

TEST_F(MissionScreenTest, ARefusedReceiveAllCanBeTriedAgain) {
  SetMissions<DailyMission>("HEART", 2);
  Play(fmt::format("record heart {}", MAX_HEART));
  Open("MissionButton");
  Play("expect text \"ペタロ\"\n expect not text \"{0}\"");
  Play("tap ReceiveAll\n until text \"これ以上持てないゾ\"");
  Dismiss("DefaultOk");

  Play("record heart 10\n tap ReceiveAll\n until dialog MissionAllGetDlg");
  EXPECT_EQ(User().Heart, 12);
  EXPECT_TRUE(User().MissionDailyCompleted);
  Play("expect object DailyPage/Complete");
}

TEST_F(MissionScreenTest, AFullPurseStopsTheRequestAndOneBelowDoesNot) {
  SetMissions<DailyMission>("COIN", 1);
  User().FreeCoin = MAX_COIN - User().Coin;
  Open("MissionButton");
  Play("tap ReceiveAll\n until text \"夢の石欠片はこれ以上持てないゾ\"");
  Dismiss("DefaultOk");
  EXPECT_EQ(Sent("get_mission_reward"), 0);

  --User().FreeCoin;
  Play("tap ReceiveAll\n until dialog MissionGetDlg");
  EXPECT_EQ(std::to_string(User().FreeCoin), host_->ReadRecord("coin_free"));
}

TEST_F(MissionScreenTest, EveryAnnouncementLiesAboveItsMask) {
  constexpr int kCount = 9;
  SetMissions<DailyMission>("COIN", kCount);
  Open("MissionButton");
  for (int id = 1; id <= kCount; ++id) {
    Open(fmt::format("Mission{}/Receive", id));
    Dismiss("MissionGetDlg");
  }
}

TEST_F(MissionScreenTest, DuplicatesAreSettledAfterReceiveAll) {
  SetMissions<DailyMission>("UNIT", 2, 15);
  Open("MissionButton");
  Open("ReceiveAll");
  Dismiss("MissionAllGetDlg");
  Play("expect dialog PowerResultsDlg");
}

TEST_F(MissionScreenTest, TheSecondPagePaysItsOwnRowsAndFoldsAwayWhenEmpty) {
  NormalMission table;
  for (int id = 1; id <= 10; ++id)
    table.fields.push_back({id, std::to_string(id), 1, "COIN", 0, 1});
  table.fields.push_back({11, "gacha", 1, "COIN", 0, 30});
  table.fields.push_back({12, "helper", 1, "COIN", 0, 400});
  SetTitleData(NormalMission::kKey, json::Write(table));
  SetCounters({.gacha = 1, .helper = 1});
  const int before = User().FreeCoin;

  Open("MissionButton");
  Open("NormalTab");
  Play("expect not tappable ReceiveAll");
  Open("NextPage");
  Open("ReceiveAll");
  Dismiss("MissionAllGetDlg");
  EXPECT_EQ(User().FreeCoin, before + 430);
  Play("expect object NormalPage/Mission1\n expect not object NextPage");
  Play("expect not object PreviousPage");
}

TEST_F(MissionScreenTest, OnlyAReceivableCappedRewardStopsTheBeginnersReceiveAll) {
  SetCounters({.stage_clear = 1, .unit_powerup = 1});
  User().FreeSeal = MAX_SEAL - User().Seal;
  User().FreeCoin = MAX_COIN - User().Coin;
  Open("BeginnerButton");
  Play("tap ReceiveAll\n until text \"これ以上持てないゾ\"");
  Dismiss("DefaultOk");

  // The caps are read with the list, so the dialog is opened again.
  User().FreeCoin = 0;
  Open("MissionBeginner/Close");
  Open("BeginnerButton");
  Play("tap ReceiveAll\n until text \"報酬をまとめてもらったゾ\"");
}
