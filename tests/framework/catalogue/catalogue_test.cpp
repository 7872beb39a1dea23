// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/catalogue_fill.h"
#include "framework/catalogue/skill_masters.h"
#include "framework/catalogue/stage_state_master.h"
#include "framework/catalogue/treasure_master.h"
#include "framework/catalogue/unit_info_for_battle.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/catalogue/upgrade_table_manager.h"
#include "framework/player/player_unit_data.h"
#include "platform/engine/clog.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

// Fills the catalogues of units, upgrades, treasures, stages, skills and items with a few rows and
// reads them back through their lookups. Two rules run through the tests: a repeated key keeps its
// first record, and a key without a record gets a neutral answer such as null, zero, -1 or an
// empty name. The catalogues are reached through static functions or Instance() rather than owned
// by a test, so several tests call Init() before they add rows. The fixture gathers the engine's
// log in log_ for the tests that check messages.
class Catalogues : public EngineTest {
 protected:
  Catalogues() {
    CLog::Listen([this](std::string_view line, auto) { log_.emplace_back(line); });
  }
  // The engine may log on after this fixture has gone.
  ~Catalogues() override { CLog::Listen({}); }

  // Ids and names vary, the rest is fixed: growth type 7 ties a unit to the rows of AddGrowType,
  // and the stats are numbers that are easy to recognise in a result.
  static UnitInfo Unit(int id, std::string name = "") {
    UnitInfo unit;
    unit.unit_id = id;
    unit.name = std::move(name);
    unit.max_level = 30;
    unit.grow_type = 7;
    unit.attack_power = 999;
    unit.hp = 4321;
    unit.min_sigen = 50;
    unit.max_sigen = 251;
    return unit;
  }

  std::vector<std::string> log_;
};

TEST_F(Catalogues, TheFirstUnitOfAnIdIsKeptAndTheSecondLogged) {
  UnitInfoManager& units = UnitInfoManager::Instance();
  units.SetUnitInfo({Unit(3, "first"), Unit(1), Unit(3, "second")});
  EXPECT_TRUE(units.IsSettingComplete());
  EXPECT_EQ(units.GetUnitInfo(3)->name, "first");
  EXPECT_EQ(units.GetUnitInfo(2), nullptr);
  // The ids keep the order in which they were sent, unsorted, and the duplicate adds no second 3.
  EXPECT_THAT(units.GetUnitIdList(), ElementsAre(3, 1));
  EXPECT_THAT(log_, ElementsAre("unit id is duplicate : 3"));

  // A reload must leave the same units in the same order.
  units.ReloadUnitJsonData();
  EXPECT_THAT(units.GetUnitIdList(), ElementsAre(3, 1));
}

TEST_F(Catalogues, StatsReachTheMasterValuesAtTheTopLevelWhateverTheGrowth) {
  UnitEtcInfoMaster::AddGrowType(7, 2.7f);
  // The second value for type 7 is ignored, so 2.7 stays.
  UnitEtcInfoMaster::AddGrowType(7, 0.1f);
  EXPECT_EQ(UnitEtcInfoMaster::GetGrowValue(7), 2.7f);

  UnitInfoForBattle stats(Unit(1));
  // MAX_COUNT stands for having received no leader skill.
  EXPECT_EQ(stats.receiving_leader_skill_id, Define::LeaderSkillType::MAX_COUNT);
  // Level 80 already gives the full master values, although the unit's max_level is 30.
  stats.SetUserData(80, 0);
  EXPECT_EQ(stats.GetAttackPower(), 999);
  EXPECT_EQ(stats.GetHP(), 4321);
  EXPECT_TRUE(stats.IsMasterUnit());
  stats.SetUserData(81, 0);
  EXPECT_EQ(stats.GetSigen(), 251);
  // At level 1 the sigen is exactly the minimum, while the attack is merely below its top, as it
  // depends on the growth value.
  stats.SetUserData(1, 0);
  EXPECT_EQ(stats.GetSigen(), 50);
  EXPECT_LT(stats.GetAttackPower(), 999);
  EXPECT_FALSE(stats.IsMasterUnit());

  // An unknown growth scales nothing.
  UnitInfo unknown = Unit(2);
  // No growth value was added for type 8, so even level 1 has the full attack of 999.
  unknown.grow_type = 8;
  UnitInfoForBattle flat(unknown);
  flat.SetUserData(1, 0);
  EXPECT_EQ(flat.GetAttackPower(), 999);
  // The third argument scales the stats: half of 4321 is 2160.5, which comes out as 2160.
  flat.SetUserData(1, 0, 0.5f);
  EXPECT_EQ(flat.GetHP(), 2160);
}

TEST_F(Catalogues, ASalePriceIsTheFirstRowThatMatches) {
  UnitEtcInfoMaster::AddUnitPrice(3, 10, 500);
  UnitEtcInfoMaster::AddUnitPrice(3, 10, 700);
  EXPECT_EQ(UnitEtcInfoMaster::GetUnitPrice(3, 10), 500);
  // Both numbers must match a row; -1 means that there is no price, as distinct from a price of 0.
  EXPECT_EQ(UnitEtcInfoMaster::GetUnitPrice(3, 11), -1);
  // Init empties the table, so the price found above is gone.
  UnitEtcInfoMaster::Init();
  EXPECT_EQ(UnitEtcInfoMaster::GetUnitPrice(3, 10), -1);
}

TEST_F(Catalogues, TheUpgradeTableAnswersBeyondItsEnd) {
  std::vector<APIUpgradeAllRes::Field> rows;
  for (int level = 1; level <= 20; ++level) {
    rows.push_back(
        {.level = level, .sigen_min = level, .sigen_max = 100 * level, .tower_hp = 1000 * level});
  }
  UpgradeTableManager& table = UpgradeTableManager::Instance();
  table.SetData(rows);
  EXPECT_EQ(table.GetTableLevelCount(), 20);
  EXPECT_FALSE(table.IsMax(19));
  EXPECT_TRUE(table.IsMax(20));
  // The lookups count from 0 while the rows' levels count from 1: index 19 is the row of level 20,
  // with 100 × 20 = 2000.
  EXPECT_EQ(table.GetSigenMax(19), 2000);
  // Beyond the end the largest sigen stays at that of the last row, but the tower's HP below drops
  // to 0.
  EXPECT_EQ(table.GetSigenMax(25), 2000);
  EXPECT_EQ(table.GetTowerHP(19), 20000);
  EXPECT_EQ(table.GetTowerHP(20), 0);
  EXPECT_EQ(table.GetSigenMin(0), 1);
  EXPECT_EQ(table.GetPrice(7), 1300);
}

TEST_F(Catalogues, ATreasureGivesItsBonusForThePiecesItHas) {
  using enum Define::TreasureFuncType;
  TreasureMaster::Init();
  TreasureMaster::AddTreasureMaster({.id_ = 1,
                                     .area_ = 2,
                                     .func_ = UNIT_HP_UP,
                                     .difficulty_ = Define::BattleDifficulty::NORMAL,
                                     .value_ = 10,
                                     .smallTreasureId_ = {7, 8, 0, 0, 0}});
  // A second treasure of id 1, which must be ignored: its 99 appears in none of the sums below.
  TreasureMaster::AddTreasureMaster({.id_ = 1, .value_ = 99});
  // This one names no pieces. It counts towards the highest possible bonus but not towards the
  // bonus for pieces held.
  TreasureMaster::AddTreasureMaster({.id_ = 2, .area_ = 2, .func_ = UNIT_HP_UP, .value_ = 5});
  TreasureMaster::AddTreasureMaster({.id_ = 3,
                                     .area_ = 4,
                                     .func_ = UNIT_HP_UP,
                                     .value_ = 20,
                                     .smallTreasureId_ = {9, 10, 11, 12, 13}});

  // The order of the pieces does not matter. The answer is 10 and not 15, since treasure 2 adds
  // nothing.
  EXPECT_EQ(TreasureMaster::GetFuncValuse(UNIT_HP_UP, {8, 7}), 10);
  // One piece of two gives nothing, not half.
  EXPECT_EQ(TreasureMaster::GetFuncValuse(UNIT_HP_UP, {7}), 0);
  EXPECT_EQ(TreasureMaster::GetFuncValuse(UNIT_POWER_UP, {7, 8}), 0);
  // Every treasure of this kind counts, collected or not: 10 + 5 + 20 = 35.
  EXPECT_EQ(TreasureMaster::GetFuncMaxValuse(UNIT_HP_UP), 35);
  // Here all five slots are looked up, the empty ones too, so the list must hold a 0 before the
  // treasure counts as complete. GetFuncValuse above needs only 7 and 8.
  EXPECT_FALSE(TreasureMaster::IsCollectComplete(1, {7, 8}));
  EXPECT_TRUE(TreasureMaster::IsCollectComplete(1, {7, 8, 0}));
  // Three treasures lie in two areas, 2 and 4.
  EXPECT_EQ(TreasureMaster::TotalTreasureAreaCount(), 2);
  EXPECT_EQ(TreasureMaster::GetInAreaBigTreasure(2, 1), 1);
  EXPECT_EQ(TreasureMaster::GetInAreaBigTreasure(3, 1), 0);
  EXPECT_THAT(TreasureMaster::GetInAreaSmallTreasure(2, 1), ElementsAre(7, 8, 0, 0, 0));
  EXPECT_EQ(TreasureMaster::GetTreasureFuncValuse(2, 1), 10);

  TreasureMaster::AddTreasurePosition(5, 1, 101);
  // A second addition under 5 extends the same position: its stage joins the list, and the
  // position still has one difficulty.
  TreasureMaster::AddTreasurePosition(5, 2, 102);
  const auto* position = TreasureMaster::GetTreasurePosition(5);
  EXPECT_EQ(position->difficulty_, Define::BattleDifficulty::NORMAL);
  EXPECT_THAT(position->getStageList_, ElementsAre(101, 102));
  EXPECT_EQ(TreasureMaster::GetTreasurePosition(6), nullptr);
}

TEST_F(Catalogues, StagesSkillsAndItemsKeepTheirFirstRecord) {
  StageStateMaster::Init();
  StageStateMaster::AddStageInfo(4, 2, "森", 2, 12);
  // Differs from the first record in every value, so that any part of it taken over would show.
  StageStateMaster::AddStageInfo(4, 2, "湖", 1, 30);
  EXPECT_EQ(StageStateMaster::GetStagePlaceName(4, 2), "森");
  EXPECT_EQ(StageStateMaster::GetStageState(4, 2), StageStateMaster::State::BOSS);
  EXPECT_EQ(StageStateMaster::GetStagePlayerLevel(4, 2), 12);
  // Stage 1 of area 4 was never added: a record is found only by both numbers together.
  EXPECT_EQ(StageStateMaster::GetStagePlaceName(4, 1), "");
  EXPECT_EQ(StageStateMaster::GetStageState(5, 2), StageStateMaster::State::NONE);
  EXPECT_EQ(StageStateMaster::GetStagePlayerLevel(5, 2), 0);

  LeaderSkillMaster::Init();
  LeaderSkillMaster::SetMaster({.id_ = 6, .name_ = "灯"});
  LeaderSkillMaster::SetMaster({.id_ = 6, .name_ = "影"});
  EXPECT_EQ(LeaderSkillMaster::GetLeaderSkillInfo(6)->name_, "灯");
  EXPECT_EQ(LeaderSkillMaster::GetLeaderSkillInfo(7), nullptr);

  SkillItemMaster::Init();
  SkillItemMaster::SetMaster(1, "氷", "", 100);
  SkillItemMaster::SetMaster(1, "炎", "", 900);
  // The price is 100 and not 900, so the second record replaced nothing.
  EXPECT_EQ(SkillItemMaster::SkillInfoList().at(1).price_, 100);
}

// The loading chain hands each row over field by field; the record of the first row of an id wins,
// whichever way it came.
TEST_F(Catalogues, ALeaderSkillRowFillsEveryFieldAndTheFirstOfAnIdWins) {
  APIUnitLeaderSkillAllRes answer;
  // The numbers and texts of the first row all differ, so two fields swapped on the way would be
  // noticed. The description comes before the name.
  answer.field = {{3, 2, 1.5, 4.25, 30, 8, "味方の攻撃が上がる", "灯の号令"},
                  {3, 5, 9, 9, 9, 9, "", "影"}};
  CatalogueFill::LeaderSkills(answer);
  // Id 3 came in through the loading chain and is offered again as a whole record; id 4 below goes
  // twice through the form with separate arguments.
  LeaderSkillMaster::SetMaster({.id_ = 3, .name_ = "後"});
  LeaderSkillMaster::SetMaster(4, 0, 0.5, 1, 2, 3, "", "星");
  LeaderSkillMaster::SetMaster(4, 1, 7, 7, 7, 7, "", "月");

  const LeaderSkillInfo& row = *LeaderSkillMaster::GetLeaderSkillInfo(3);
  EXPECT_EQ(row.id_, 3);
  EXPECT_EQ(row.type_, Define::LeaderSkillType{2});
  EXPECT_EQ(row.minValuse_, 1.5);
  EXPECT_EQ(row.maxValuse_, 4.25);
  EXPECT_EQ(row.coolTime_, 30);
  EXPECT_EQ(row.activeTime_, 8);
  EXPECT_EQ(row.desc_, "味方の攻撃が上がる");
  EXPECT_EQ(row.name_, "灯の号令");
  // The current value is the upper one, 4.25, not the lower 1.5.
  EXPECT_EQ(row.GetCurrentValue(), 4.25);
  EXPECT_EQ(LeaderSkillMaster::GetLeaderSkillInfo(4)->name_, "星");
  EXPECT_EQ(LeaderSkillMaster::GetLeaderSkillInfo(4)->type_, Define::LeaderSkillType{0});
  // Five records were offered under two ids. The count also needs a catalogue that starts empty,
  // as this test does not call Init().
  EXPECT_EQ(LeaderSkillMaster::LeaderSkillInfoList().size(), 2u);
}

TEST_F(Catalogues, AMaterialsExperienceLogsEachStepOfItsSum) {
  UnitInfoManager& units = UnitInfoManager::Instance();
  UnitInfo material = Unit(9);
  // Rarity 3 is the key that picks the 100 from the table of experience below.
  material.rare = 3;
  units.SetUnitInfo({material});
  units.SetCompositionMasterDataRareExp({{3, 100}});
  units.SetCompositionMasterDataScPercent({{1, 0, 50}});
  // Drops what filling the tables may have logged, so that only the lines of the sum are compared.
  log_.clear();

  // Half of 5 rounds to 2, (100 + 2) × 1.5 is 153, and the event's half more, 229.5, rounds to 230.
  EXPECT_EQ(units.GetCompositionExp(std::make_shared<PlayerUnitData>(1, 9, 5, 1, 1), 50), 230);
  EXPECT_THAT(log_, ElementsAre("rare Exp : 100", "rangerLvExp : 2", "scCountExpRate : 0.5",
                                "result exp : 153", "event  exp : 230"));
  // Without a material there is no experience, not even from the event.
  EXPECT_EQ(units.GetCompositionExp(nullptr, 50), 0);
}

}  // namespace
