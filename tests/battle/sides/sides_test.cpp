// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>

#include "battle/sides/enemy_controller.h"
#include "battle/sides/friend_unit_transporter.h"
#include "battle/sides/player_controller.h"
#include "battle/units/moveable_unit.h"
#include "framework/catalogue/skill_masters.h"
#include "framework/catalogue/unit_info_for_battle.h"
#include "framework/player/user_info_manager.h"
#include "network/models/keys.h"
#include "platform/engine/game_time.h"
#include "support/battle_test.h"

namespace {

using ::testing::ElementsAre;

using SigenTest = EngineTest;

// Each row lists the eight grades of one side. The first two rows differ only in the greatest
// capacity and have equal costs, so the costs follow from the least capacity alone. In the last
// row 350 is spread over seven steps of 50.
TEST_F(SigenTest, CapacitiesAndCostsFollowFromTheLeastAndTheMost) {
  const struct {
    std::vector<int> capacities;
    std::vector<int> costs;
  } cases[] = {
      {{100, 160, 220, 270, 330, 390, 450, 500}, {40, 50, 70, 80, 100, 110, 130, 0}},
      {{100, 130, 160, 190, 220, 250, 280, 300}, {40, 50, 70, 80, 100, 110, 130, 0}},
      {{200, 310, 430, 540, 660, 780, 890, 1000}, {80, 90, 110, 120, 140, 150, 170, 0}},
      {{50, 100, 150, 200, 250, 300, 350, 400}, {20, 30, 50, 60, 80, 90, 110, 0}},
  };
  for (const auto& expected : cases) {
    SigenManager& sigen = *SceneObject::Create("side")->Add<SigenManager>();
    sigen.InitSigenManager(nullptr, 30, expected.capacities.front(), expected.capacities.back());
    std::vector<int> capacities;
    std::vector<int> costs;
    do {
      // More than the largest capacity of 1000, so the resource is filled to the brim and reading
      // it gives the capacity of the grade.
      sigen.IncreaseSigen(9999);
      capacities.push_back(sigen.GetCurrentSigen());
      costs.push_back(sigen.GetSigenUpgradeCost());
    } while (sigen.SigenUpgrade());
    EXPECT_EQ(capacities, expected.capacities);
    EXPECT_EQ(costs, expected.costs);
  }
}

class SidesTest : public BattleTest {
 protected:
  static PlayerController& Player() { return PlayerController::Instance(); }
  // The count includes the tower, which is taken off here so that an empty field gives 0.
  static int Fielded(const UnitManager& side) { return side.GetCurrentUnitCount() - 1; }
};

TEST_F(SidesTest, TheFirstUpgradeCostsForty) {
  EnterBattle();
  // The first tap comes before 40 has been gathered, so it must change nothing and the capacity
  // still reads 100.
  Play("tap SigenUpgradeButton\nexpect text \"/100\"\nwait 1");
  EXPECT_NEAR(Player().GetCurrentSigen(), 21, 2);
  // At about 20 a second, five more seconds fill the resource to its 100. Paying 40 leaves 60, and
  // a little has flowed in by the time it is read.
  Play("wait 5\ntap SigenUpgradeButton\nuntil text \"/160\" 0.1");
  EXPECT_NEAR(Player().GetCurrentSigen(), 61, 2);
  Play("keep-tapping SigenUpgradeButton until text \"MAX\" 60\nuntil text \"/500\"");
}

TEST_F(SidesTest, ASpawnNeedsTheCostAndRestartsOnlyItsOwnSlot) {
  // The 0 leaves slot 1 empty between two filled ones, so the test also covers a slot that has no
  // button.
  team_ = {kFox, 0, 2};
  EnterBattle();
  Play("expect not object Slot1\ntap Slot0\nexpect object Slot0/Mask");
  EXPECT_EQ(Fielded(Players()), 0);

  Play("wait 6\nexpect not object Slot0/Mask");
  ASSERT_TRUE(Player().SpawnUnit(0));
  // Slot 0 holds the leader, so its cost is what the full 100 loses. No frame runs between the
  // spawn and the checks, which allows exact comparisons.
  const int left = 100 - Player().GetLeaderUnitInfo()->GetSigen();
  EXPECT_FALSE(Player().SpawnUnit(0));
  EXPECT_FALSE(Player().SpawnUnit(1));
  // Neither the slot that is cooling down nor the empty one may take anything when it refuses.
  EXPECT_EQ(Player().GetCurrentSigen(), left);
  EXPECT_EQ(Player().GetSlotCoolTime(0), 0);
  EXPECT_EQ(Player().GetSlotCoolTime(2), 1);
}

TEST_F(SidesTest, AHeldTimerStopsTheCoolDownsAndTheChargeButNotTheResource) {
  EnterBattle();
  Play("wait 6");
  // The spawn starts the cool-down of slot 0 and also takes the resource below its capacity.
  // Without that there would be no room for the growth expected during the hold.
  ASSERT_TRUE(Player().SpawnUnit(0));
  // Read in the same frame as the hold begins, so the charge can be compared for equality two
  // seconds later.
  const float charge = Player().GetLeaderSkillCoolTimeRate();
  const int sigen = Player().GetCurrentSigen();
  Player().SetPauseCoolTimer(true);
  Play("wait 2");
  EXPECT_EQ(Player().GetSlotCoolTime(0), 0);
  EXPECT_EQ(Player().GetLeaderSkillCoolTimeRate(), charge);
  EXPECT_GT(Player().GetCurrentSigen(), sigen);

  Player().SetPauseCoolTimer(false);
  Play("wait 1");
  EXPECT_GT(Player().GetSlotCoolTime(0), 0);
  EXPECT_GT(Player().GetLeaderSkillCoolTimeRate(), charge);
}

TEST_F(SidesTest, AnItemBoughtInBattleIsUsedAtOnceAndReported) {
  constexpr int kMeteor = static_cast<int>(Define::SkillItemIndex::METEO);
  // One purchase brings three items, and the coins are just enough for it.
  const int price = 3 * SkillItemMaster::SkillInfoList().at(kMeteor).price_;
  // The record has to be on the host before the profile is loaded from it, so that both sides
  // agree on the coins.
  host_->WriteRecord(UserKey::kCoin, std::to_string(price));
  LoadProfile();
  UserInfoManager& user = UserInfoManager::Instance();
  const int stock = user.GetItemCount(kMeteor);
  // Only the player's local count is emptied, which makes the button offer a purchase. The
  // expected end is the earlier stock plus three bought minus one used, so a stock of 5 would end
  // at 7.
  user.SetItemsUser(kMeteor, 0);
  const int coins = user.TotalCoin();
  // The wave supplies an enemy for the meteor to hit, whose lost HP is checked at the end.
  AddWave(20001, 1, 1, 1);
  EnterBattle();

  Play("wait 8\ntap skill4\nuntil dialog BuyItemYesNoDlg\nwait 1\ntap Yes\nwait 6");
  Play("expect not tappable skill4");
  EXPECT_EQ(user.TotalCoin(), coins - price);
  EXPECT_EQ(user.GetItemCount(kMeteor), stock + 2);
  const Unit& boss = *Enemies().GetMoveableUnitList().at(0);
  EXPECT_LT(boss.GetHp(), boss.GetMaxHp());
  EXPECT_THAT(BattleDataController::Instance().GetCurrentBattleLog()->GetUsedItemList(),
              ElementsAre(kMeteor));
}

TEST_F(SidesTest, TheHelpersFlyInOnceAndWalkOn) {
  helper_ = std::make_shared<FriendTeamData>();
  EnterBattle();
  Play("wait 0.2\ntap FriendButton\nexpect not tappable FriendButton");
  Play("until not object FriendUnitTransporter\nwait 1");
  // Equal to the team's size, so no helper is missing and none came twice. The size is taken as a
  // signed number to match Fielded.
  EXPECT_EQ(Fielded(Players()), std::ssize(helper_->GetTeamUnitList()));
  for (const Ref<MoveableUnit>& unit : Players().GetMoveableUnitList()) {
    EXPECT_EQ(unit->GetState(), Unit::UNIT_LOGIC_STATE::MOVE);
    EXPECT_NEAR(unit->GetPosition().y, -2.5, 0.8);
  }
}

TEST_F(SidesTest, TheHelpersComeShortestRangeFirstByTheExactRangeAndTiesKeepTheirPlace) {
  helper_ = std::make_shared<FriendTeamData>();
  EnterBattle();
  // Slots 2 and 4 tie at 1 and keep their order, then come 1.0004, 2 and 3, which gives the units
  // 3, 5, 2, 4, 1. If 1.0004 were rounded to 1, unit 2 would join the tie and come first.
  const std::vector<double> ranges{3, 1.0004, 1, 2, 1};
  for (size_t slot = 0; slot < ranges.size(); ++slot) {
    helper_->GetTeamUnitList().at(slot)->GetUnitInfo()->attack_range = ranges[slot];
  }
  Play("wait 0.2\ntap FriendButton");
  std::vector<int> carried;
  for (const Ref<MoveableUnit>& unit : Players().GetMoveableUnitList()) {
    carried.push_back(unit->unitId);
  }
  EXPECT_THAT(carried, ElementsAre(3, 5, 2, 4, 1));

  // Each sets off 0.2 s after the one before, and all of them land on the ground's plane.
  const std::vector<Ref<FriendUnitTransporter>> carriers = Scene::FindAll<FriendUnitTransporter>();
  std::vector<Vec3> starts;
  for (const auto& carrier : carriers) starts.push_back(carrier->Owner().Position());
  Play("wait 0.5");
  std::vector<bool> setOff;
  // After 0.5 s the carriers due at 0, 0.2 and 0.4 s have moved, while those due at 0.6 and 0.8 s
  // still stand at their starts. The carriers must be listed in their order of departure for this.
  for (size_t k = 0; k < carriers.size(); ++k) {
    setOff.push_back(carriers[k]->Owner().Position() != starts[k]);
  }
  EXPECT_THAT(setOff, ElementsAre(true, true, true, false, false));
  Play("until not object FriendUnitTransporter\nwait 0.5");
  for (const Ref<MoveableUnit>& unit : Players().GetMoveableUnitList()) {
    EXPECT_EQ(unit->GetPosition().z, 0) << unit->unitId;
  }
}

TEST_F(SidesTest, ASlotsCostFollowsABuffOnTheSetUpsStatsButASpawnedUnitKeepsItsOwn) {
  team_ = {kFox, 0, 2};
  EnterBattle();
  ASSERT_EQ(Player().GetSlotCoolTime(0), 1) << "every filled slot starts ready";
  EXPECT_EQ(Player().GetSlotCoolTime(1), 0);
  // These are the set-up's stats, which the slot also reads, so a buff on them shows as the price
  // on the button.
  UnitInfoForBattle& stats = *BattleDataController::Instance().GetMyTeamList().at(0)->GetUnitInfo();
  const int cost = stats.GetSigen();
  stats.SetBuffSigen(-0.5f);
  const std::string halved = std::to_string(stats.GetSigen());
  Play("wait 0.1\nexpect text \"" + halved + "\"\nwait 5\ntap Slot0");

  ASSERT_EQ(Players().GetMoveableUnitList().size(), 1);
  const UnitInfoForBattle& own = *Players().GetMoveableUnitList().front()->GetUnitInfo();
  // Taking the buff off separates the two: the slot goes back to the full cost, while the unit
  // spawned under the buff still has the halved one.
  stats.SetBuffSigen(0);
  EXPECT_EQ(own.GetSigen(), std::stoi(halved));
  EXPECT_EQ(Player().GetUnitInfoBySlotIndex(0)->GetSigen(), cost);
  for (const Ref<Unit>& unit : Players().GetUnitList()) EXPECT_EQ(unit->GetPosition().z, 0);
}

TEST_F(SidesTest, TheSpeedStepsThroughThreeFactors) {
  EnterBattle();
  // Neither button has a reason to show here: the stage has not been cleared, and there is no
  // helper.
  Play("expect not object AutoPlayButton\nexpect not object FriendButton\nwait 0.2");
  // The scale starts at 1, so the third tap returns to it and the fourth shows that the cycle goes
  // round again.
  for (const int factor : {2, 3, 1, 2}) {
    Play("tap SpeedUpButton");
    EXPECT_EQ(Time::Scale(), factor);
  }
}

TEST_F(SidesTest, AutoPlayWinsAClearedStageAndStopsWhenSwitchedOff) {
  // The clear has to be on record before the battle is entered, since the button for automatic
  // play depends on it.
  UserInfoManager::Instance().AddStageClearInfo(1, Define::BattleDifficulty::NORMAL);
  EnterBattle();
  Play("wait 0.2\ntap AutoPlayButton\nwait 10\ntap AutoPlayButton");
  const int sent = Fielded(Players());
  EXPECT_GT(sent, 0);
  Play("wait 6");
  // Six seconds would be enough to gather the resource for more units, so an unchanged count shows
  // that the switch took effect.
  EXPECT_EQ(Fielded(Players()), sent);
  Play("tap AutoPlayButton\nuntil object WinSet 120");
}

TEST_F(SidesTest, TheOpponentOfAFriendBattlePlaysAndCanWin) {
  // A weak tower lets the opponent win within the time limit. The same status is given to the
  // opponent further down.
  status_.tower_hp = 200;
  BattleSettingData& setUp = PrepareBattle(Define::BattleType::FRIEND_BATTLE);
  setUp.SetFriendBattleUnitDataList(TeamOf({0, 2, 3}, 5));
  setUp.SetFriendBattleUserStatus(status_);
  // The opponent's team and status have to be in the set-up before the scene is loaded from it.
  LoadBattleScene();
  Play("wait 20");
  ASSERT_GT(Fielded(Enemies()), 0);
  EXPECT_EQ(Enemies().GetMoveableUnitList().front()->direction, -1);
  Play("until object RaidLoseSet 120");
  // Exactly one report of the end may reach the server.
  EXPECT_TRUE(RunUntil([this] { return Sent("pvp_battle_end").size() == 1; }));
}

}  // namespace
