// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "battle/flow/battle_data_controller.h"
#include "battle/units/unit_manager.h"
#include "platform/wire/http.h"
#include "support/player_test.h"

// A player test that enters the real battle scene without a lobby. Change the set-up's fields, then
// call EnterBattle. A stage, raid or endless battle is opened on the server too, so its end is
// accepted.
class BattleTest : public PlayerTest {
 protected:
  static constexpr int kFox = 1;
  static constexpr int kBlot = 10001;

  BattleTest();

  // The record, filled from the fields below, for a test that adds to it before LoadBattleScene.
  BattleSettingData& PrepareBattle(Define::BattleType type = Define::BattleType::STAGE);
  void LoadBattleScene();
  void EnterBattle(Define::BattleType type = Define::BattleType::STAGE);

  // Batches of one enemy, without conditions unless some are given.
  void AddWave(int unitId, int amount, int batches, float seconds,
               std::vector<Condition> conditions = {});
  static BattleSettingData::Team TeamOf(const std::vector<int>& unitIds, int level);

  // A video was watched a moment ago, so that a continue costs stones.
  void OwnStones(int stones);

  static UnitManager& Players();
  static UnitManager& Enemies();
  static void FellTower(UnitManager& side);
  // The bodies of the requests sent so far that name this command, without their backslashes.
  std::vector<std::string> Sent(std::string_view command) const;

  std::vector<int> team_{kFox, 2, 3};  // unit ids, the leader first; 0 leaves a slot empty
  int teamLevel_ = 1;
  EnemiesSpawnInfo waves_{
      .enemyTowerMaxHP_ = 1000, .backgroundIndex_ = 1, .enemyTowerUnitID_ = 110001};
  UserStatusForBattle status_{
      .sigen_min = 100, .sigen_max = 500, .sigen_speed = 30, .tower_hp = 3000};
  std::shared_ptr<FriendTeamData> helper_;

 private:
  void EquipTeam(const BattleSettingData::Team& units) const;
  std::vector<UnitInfo> UnitsInBattle() const;
  // Each gives the battle's token.
  std::string OpenStage();
  std::string OpenEndless();
  std::string OpenRaid();
  std::string OpenOnServer(Define::BattleType type);

  std::shared_ptr<std::vector<wire::Request>> sent_;
};
