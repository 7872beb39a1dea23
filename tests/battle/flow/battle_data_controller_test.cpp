// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/flow/battle_data_controller.h"

#include "framework/catalogue/unit_info_manager.h"
#include "network/records/arena_records.h"
#include "support/player_test.h"

namespace {

class BattleSetUp : public PlayerTest {
 protected:
  static constexpr int kEnemy = 10001;

  static BattleDataController& Holder() { return BattleDataController::Instance(); }

  void Begin(const std::string& token, Define::BattleType type = Define::BattleType::STAGE,
             bool withHelper = true) {
    const auto record = Holder().CreateBattleSettingData(type);
    record->SetBattleToken(token);
    if (withHelper) record->SetFriendTeamData(nullptr);
    record->SetEnemiesSpawnInfo({.enemiesSpawnInfo = {{.idEnemy_ = kEnemy, .level_ = 7}}});
    const UnitInfoManager& units = UnitInfoManager::Instance();
    record->SetUnitMasterData({*units.GetUnitInfo(1), *units.GetUnitInfo(kEnemy)});
    record->SetPlayerUnitData(team_);
    record->SetUserStatus({});
    Holder().UpdateDataForGameStart();
  }

  BattleSettingData::Team team_{std::make_shared<PlayerUnitData>(1, 1, 0, 1, 0), nullptr,
                                std::make_shared<PlayerUnitData>(2, 1, 0, 9, 0)};
};

TEST_F(BattleSetUp, EveryFighterGetsStatsAtItsOwnLevel) {
  Begin("token");
  EXPECT_LT(team_[0]->GetUnitInfo()->GetHP(), team_[2]->GetUnitInfo()->GetHP());
  EXPECT_EQ(Holder().GetUnitInfoData().at(kEnemy)->GetLevel(), 7);
}

// A friend battle has no waves of its own to raise, and a record that was not filled in full is
// left as the catalogue has it.
TEST_F(BattleSetUp, WavesKeepTheirCatalogueLevelInFriendBattlesAndIncompleteRecords) {
  for (const bool friendBattle : {true, false}) {
    Begin("token", friendBattle ? Define::BattleType::FRIEND_BATTLE : Define::BattleType::STAGE,
          friendBattle);
    EXPECT_NE(Holder().GetUnitInfoData().at(kEnemy)->GetLevel(), 7) << friendBattle;
  }
}

// The stats list names both towers, but the enemy's only once the waves have named it, and never
// the id that stands for no tower of its own.
TEST_F(BattleSetUp, TheStatsListTheEnemyTowerOnlyOnceTheWavesNameIt) {
  struct Case {
    bool wavesFirst;
    int towerId;
    bool listed;
  };
  for (const Case c :
       {Case{true, 110001, true}, Case{false, 110001, false}, Case{true, 100001, false}}) {
    BattleSettingData record;
    const EnemiesSpawnInfo waves{.enemyTowerUnitID_ = c.towerId};
    if (c.wavesFirst) record.SetEnemiesSpawnInfo(waves);
    record.SetUnitMasterData({*UnitInfoManager::Instance().GetUnitInfo(1)});
    if (!c.wavesFirst) record.SetEnemiesSpawnInfo(waves);
    EXPECT_TRUE(record.GetUnitMasterData().contains(100002)) << c.towerId;
    EXPECT_EQ(record.GetUnitMasterData().contains(c.towerId), c.listed)
        << c.towerId << " waves first " << c.wavesFirst;
  }
}

// No helper is a part like any other, and an opponent without treasures has an empty list.
TEST_F(BattleSetUp, ARecordIsCompleteOnceItsFiveSettersHaveRun) {
  BattleSettingData record;
  record.SetFriendTeamData(nullptr);
  record.SetEnemiesSpawnInfo({});
  record.SetUnitMasterData({});
  record.SetPlayerUnitData({});
  EXPECT_FALSE(record.IsIntergrityData());
  record.SetUserStatus({});
  EXPECT_TRUE(record.IsIntergrityData());
  EXPECT_TRUE(record.GetFriendBattleSmallTreasureInfoList().empty());
  record.SetFriendBattleTreasureInfo({{.small_treasure = 4}, {.small_treasure = 2}});
  EXPECT_THAT(record.GetFriendBattleSmallTreasureInfoList(), testing::ElementsAre(4, 2));
}

TEST_F(BattleSetUp, ACutOffBattleIsFoundAgainAlsoOnceTheFilesAreReused) {
  for (int battle = 0; battle < 7; ++battle) {
    Begin("finished");
    Holder().GetCurrentBattleLog()->UseItem(5);
    Holder().BattleLogEnd();
    RunFrames();
  }
  Begin("cut off");
  Holder().GetCurrentBattleLog()->UseItem(3);
  Holder().GetCurrentBattleLog()->UseItem(1);
  RunSeconds(1.5);

  Holder().Owner().DestroyImmediately();
  const Ref<BattleLog> log = Holder().GetCurrentBattleLog();
  EXPECT_FALSE(log->IsBattleComplete());
  EXPECT_EQ(log->GetBattleToken(), "cut off");
  EXPECT_THAT(log->GetUsedItemList(), testing::ElementsAre(3, 1));
}

}  // namespace
