#include "framework/dialogs/dialog_manager.h"
#include "lobby_test.h"
#include "network/models/keys.h"
#include "network/models/mission_models.h"
#include "network/models/unit_models.h"
#include "network/shared/game_values.h"
#include "platform/json/json.h"
#include "startup/missions/mission_beginner_manager.h"
#include "support/managers.h"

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
  // Opens the cleared list of missions whose rewards were taken as recorded.
  void OpenCleared(const NormalMission& table, const MissionReward& taken) {
    SetTitleData(NormalMission::kKey, json::Write(table));
    Play("record mission_reward " + json::Write(taken));
    Open("MissionButton");
    Open("NormalTab");
    Open("Cleared");
  }
  void Dismiss(const std::string& dialog) {
    Play(fmt::format("wait 1\n tap {}/Ok\n wait 1", dialog));
  }
};

}  // namespace

// The home's manager hides the beginner button; a later one must not take its place.
TEST_F(MissionScreenTest, ALaterBeginnerManagerDestroysItsObject) {
  ExpectALaterCopyDestroysItsObject<MissionBeginnerManager>([this] { Play("wait 0.1"); });
  EXPECT_EQ(MissionBeginnerManager::Instance().Owner().Parent()->Name(), "Home");
  Play("expect object BeginnerButton");
}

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

// Two of a unit that the player lacks: the first joins, the second raises it by one composition,
// on the screen and on the server alike, and the results name that one unit.
TEST_F(MissionScreenTest, DuplicatesAreSettledAfterReceiveAll) {
  constexpr int kUnitId = 15;
  const auto ofKind = [](const auto& units) {
    return std::ranges::count_if(units, [](const auto& unit) { return unit.unit_id == kUnitId; });
  };
  const auto owned = [] {
    std::vector<UnitDataPtr> units;
    for (const auto& [id, unit] : User().GetAllUnitList()) {
      if (unit->UnitId == kUnitId) units.push_back(unit);
    }
    return units;
  };
  ASSERT_TRUE(owned().empty());
  const std::size_t ownedBefore = User().GetAllUnitList().size();
  SetMissions<DailyMission>("UNIT", 2, kUnitId);
  Open("MissionButton");
  Open("ReceiveAll");
  Dismiss("MissionAllGetDlg");
  Play("expect dialog PowerResultsDlg");

  EXPECT_EQ(User().GetAllUnitList().size(), ownedBefore + 1);
  ASSERT_EQ(owned().size(), 1u);
  const UnitDataPtr unit = owned().front();
  EXPECT_EQ(unit->SpecialComposeCount, 1);
  const auto stored = json::Read<PlayerUnitModel>(host_->ReadRecord(UserKey::kUnit).value());
  ASSERT_EQ(ofKind(stored.field), 1);
  const auto kept = std::ranges::find(stored.field, kUnitId, &rows::OwnedUnit::unit_id);
  EXPECT_EQ(kept->id, unit->UniqueID);
  EXPECT_EQ(kept->sc_count, 1);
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

namespace {

// The pages share the receive-all button; a refusal must leave it to be pressed again.
struct RefusalCase {
  std::string_view name;
  std::string_view table;
  std::string_view tab;  // empty for the daily page, which opens first
};

void PrintTo(const RefusalCase& page, std::ostream* out) {
  *out << page.name;
}

class MissionRefusalTest : public MissionScreenTest,
                           public ::testing::WithParamInterface<RefusalCase> {};

}  // namespace

TEST_P(MissionRefusalTest, ARefusedReceiveAllFreesTheButtonOfEachPage) {
  NormalMission table;  // the lists share one form
  table.fields = {{1, "stage_clear", 1, "HEART", 0, 1, "テスト"},
                  {2, "login", 1, "HEART", 0, 1, "テスト"},
                  {3, "complete", 2, "HEART", 0, 1, "テスト"}};  // the weekly list needs it
  SetTitleData(std::string(GetParam().table), json::Write(table));
  SetCounters({.stage_clear = 1, .login = 1});
  Play(fmt::format("record heart {}", MAX_HEART));
  Open("MissionButton");
  if (!GetParam().tab.empty()) Open(std::string(GetParam().tab));
  Play("until tappable ReceiveAll\n tap ReceiveAll\n until text \"これ以上持てないゾ\"");
  Dismiss("DefaultOk");

  Play("record heart 10\n tap ReceiveAll\n until dialog MissionAllGetDlg");
  EXPECT_GE(User().Heart, 12);  // the weekly completion may be paid as well
  EXPECT_EQ(std::to_string(User().Heart), host_->ReadRecord("heart"));
}

INSTANTIATE_TEST_SUITE_P(Pages, MissionRefusalTest,
                         ::testing::Values(RefusalCase{"Daily", DailyMission::kKey, ""},
                                           RefusalCase{"Weekly", WeeklyMission::kKey, "WeeklyTab"},
                                           RefusalCase{"Normal", NormalMission::kKey, "NormalTab"}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// The popup stays open over a turn of the clock, which starts 2026-04-15 12:00 (a Wednesday) in
// the zone +09:00. A received mission comes back only when its own list begins anew.
struct TurnCase {
  std::string_view name;
  int secondsAhead;  // to a minute and a half before the turn
  std::string_view table;
  std::string_view tab;
  bool reloads;
};

void PrintTo(const TurnCase& turn, std::ostream* out) {
  *out << turn.name;
}

class MissionTurnTest : public MissionScreenTest, public ::testing::WithParamInterface<TurnCase> {};

constexpr int kDay = 86400;
constexpr int kToThursdayUtcMidnight = 75510;  // 08:58:30 local
constexpr int kToSundayMidnight = 4 * kDay + 43110;
constexpr int kToSaturdayMidnight = kToSundayMidnight - kDay;

}  // namespace

TEST_P(MissionTurnTest, OnlyTheLocalDayOrWeekReloadsTheOpenList) {
  const TurnCase& turn = GetParam();
  Play(fmt::format("clock +{}", turn.secondsAhead));
  NormalMission table;
  table.fields = {{1, "stage_clear", 1, "COIN", 0, 5, "テスト"},
                  {2, "complete", 1, "COIN", 0, 5, "テスト"}};
  SetTitleData(std::string(turn.table), json::Write(table));
  const std::string open = fmt::format("tap MissionButton\n wait 1\n tap {}\n wait 1", turn.tab);
  // The first look in the new day or week starts its counting; the stage is cleared after it.
  Play(open + "\n tap MissionPopupPanel/Close\n wait 1");
  SetCounters({.stage_clear = 1});
  Play(open);
  Open("Mission1/Receive");
  Dismiss("MissionGetDlg");
  Play("expect not object Mission1\n wait 180");
  Play(fmt::format("expect {} object Mission1", turn.reloads ? "" : "not"));
}

INSTANTIATE_TEST_SUITE_P(
    Turns, MissionTurnTest,
    ::testing::Values(
        TurnCase{"UtcMidnight", kToThursdayUtcMidnight, DailyMission::kKey, "DailyTab", false},
        TurnCase{"LocalMidnight", kToSaturdayMidnight, DailyMission::kKey, "DailyTab", true},
        TurnCase{"MondayOnTheDailyTab", kToSundayMidnight, DailyMission::kKey, "DailyTab", true},
        TurnCase{"MondayOnTheWeeklyTab", kToSundayMidnight, WeeklyMission::kKey, "WeeklyTab", true},
        TurnCase{"SundayOnTheWeeklyTab", kToSaturdayMidnight, WeeklyMission::kKey, "WeeklyTab",
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// Each receipt turns the row into the next tier in place; the cleared list then pages by ten.
TEST_F(MissionScreenTest, TwelveTiersFillTwoPagesOfTheClearedList) {
  constexpr int kTiers = 12;
  NormalMission table;
  for (int id = 1; id <= kTiers; ++id) {
    table.fields.push_back({id, "gacha", 1, "COIN", 0, 10, fmt::format("ガチャ{}", id)});
  }
  SetTitleData(NormalMission::kKey, json::Write(table));
  SetCounters({.gacha = 1});
  Open("MissionButton");
  Open("NormalTab");
  Play("expect not tappable Cleared");
  for (int id = 1; id <= kTiers; ++id) {
    Open(fmt::format("NormalPage/Mission{}/Receive", id));
    Dismiss("MissionGetDlg");
    Play(fmt::format("expect not object NormalPage/Mission{}", id));
    if (id < kTiers) Play(fmt::format("expect object NormalPage/Mission{}", id + 1));
  }
  Play("expect object NormalPage/Complete");

  Open("Cleared");
  Play("expect object Mission1\n expect object Mission10\n expect not object Mission11");
  Play("expect not object PreviousPage");
  Open("NextPage");
  Play("expect object Mission11\n expect object Mission12\n expect not object Mission1");
  Play("expect not object NextPage");
  Open("PreviousPage");
  Play("expect object Mission1\n expect not object Mission12\n expect not object PreviousPage");
}

// A list that shrank to a few rows stops dragging; when a new day fills it again, it drags again.
TEST_F(MissionScreenTest, ADayThatRefillsTheListLetsItDragAgain) {
  Play(fmt::format("clock +{}", kToSaturdayMidnight));
  Open("MissionButton");
  Open("MissionPopupPanel/Close");  // the day's counting starts at this look
  SetMissions<DailyMission>("COIN", 6);
  Open("MissionButton");
  Open("ReceiveAll");
  Dismiss("MissionAllGetDlg");
  Play("expect not object DailyPage/Mission1\n until object DailyPage/Mission6 300\n wait 1");
  const float before = Scene::Find("Mission6")->Position().y;
  Play("drag Mission4 Mission1\n wait 1");
  EXPECT_GT(Scene::Find("Mission6")->Position().y, before);
}

// The backend keeps a receipt's time in UTC; the list dates it in the player's zone, +09:00 here.
TEST_F(MissionScreenTest, TheClearedListDatesAReceiptInTheLocalDay) {
  NormalMission table;
  table.fields = {{1, "gacha", 1, "COIN", 0, 10, "テスト"},
                  {2, "login", 9, "COIN", 0, 10, "テスト"}};
  OpenCleared(table, {{{1, "NORMAL_MISSION", "2026-04-15 20:00:00"}}});
  Play("expect text \"達成日：2026年4月16日\"");
}

// Paging back from a short page of the cleared list, the full page drags again.
TEST_F(MissionScreenTest, TheClearedListDragsAgainBackFromAShortPage) {
  constexpr int kTiers = 12;
  NormalMission table;
  MissionReward taken;
  for (int id = 1; id <= kTiers; ++id) {
    table.fields.push_back({id, "gacha", id, "COIN", 0, 10, "テスト"});
    taken.field.push_back({id, "NORMAL_MISSION", "2026-04-15 03:00:00"});
  }
  OpenCleared(table, taken);
  Open("NextPage");
  Open("PreviousPage");
  const float before = Scene::Find("Mission10")->Position().y;
  Play("drag Mission4 Mission1\n wait 1");
  EXPECT_GT(Scene::Find("Mission10")->Position().y, before);
}
