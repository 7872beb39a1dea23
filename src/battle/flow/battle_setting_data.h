// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bitset>
#include <map>

#include "battle/waves/enemies_spawn_info.h"
#include "framework/player/friend_team_data.h"

namespace rows {
struct OpponentTreasure;
}

// One side's resource and tower values.
struct UserStatusForBattle {
  // From the "upgrade_info" row of a battle-start answer.
  static UserStatusForBattle From(const auto& row) {
    return {row.sigen_min, row.sigen_max, row.sigen_speed, row.tower_hp};
  }

  int sigen_min = 0;  // capacity at the lowest grade
  int sigen_max = 0;  // and at the highest
  float sigen_speed = 0;
  int tower_hp = 0;
};

// Everything that one battle needs from outside its scene. A lobby fills it; the battle reads it.
class BattleSettingData {
 public:
  // A team's slots; an empty slot is none.
  using Team = std::vector<UnitDataPtr>;
  // By unit id. A tower is listed without stats.
  using StatsById = std::map<int, UnitStatsPtr>;

  // The five parts that make the record complete. A battle without a helper sets none.
  void SetFriendTeamData(std::shared_ptr<FriendTeamData> data);
  void SetEnemiesSpawnInfo(EnemiesSpawnInfo info);
  // After the waves, which name the enemy tower.
  void SetUnitMasterData(const std::vector<UnitInfo>& unitList);
  void SetPlayerUnitData(Team unitList);
  void SetUserStatus(const UserStatusForBattle& data);
  bool IsIntergrityData() const { return checkIntergrityDataSet_.all(); }

  void SetRaidBoss(int unitId, int level, int maxhp, int currenhp, int limitTime);
  void SetBattleType(Define::BattleType type) { battleType = type; }
  void SetStageBattleDifficulty(Define::BattleDifficulty value) { stageBattleDifficulty_ = value; }
  void SetBattleToken(std::string token) { battleToken_ = std::move(token); }
  void SetFriendBattleUnitDataList(Team unitList) {
    friendBattleUnitDataList_ = std::move(unitList);
  }
  void SetFriendBattleLeaderSlotindex(int index) { friendBattleLeaderSlotIndex_ = index; }
  void SetFriendBattleUserStatus(const UserStatusForBattle& status) {
    friendBattleUserStatusForBattle_ = status;
  }
  void SetFriendBattleTreasureInfo(const std::vector<rows::OpponentTreasure>& list);

  const std::string& GetBattleToken() const { return battleToken_; }
  Define::BattleDifficulty GetStageBattleDifficulty() const { return stageBattleDifficulty_; }
  Define::BattleType GetBattleType() const { return battleType; }
  // The wave engine uses the record up, so a retry sets it again.
  const std::shared_ptr<EnemiesSpawnInfo>& GetEnemiesSpawnInfo() const { return enemiesSpawnInfo_; }
  const StatsById& GetUnitMasterData() const { return unitMasterDataList_; }
  const Team& GetPlayerUnitData() const { return playerUnitDataList_; }
  const std::shared_ptr<FriendTeamData>& GetFriendTeamData() const { return friendTeamData_; }
  const UserStatusForBattle& GetUserStatusForBattle() const { return userStatusForBattle_; }

  int GetRaidBossMaxHp() const { return raidBossMaxHp; }
  int GetRaidBossCurrentHp() const { return raidBossCurrentHp; }
  int GetRaidBossLevel() const { return raidBossLevel; }
  int GetRaidBossUnitID() const { return raidBossUnitId; }
  int GetRaidLimitTime() const { return raidLimitTime; }

  const Team& GetFriendBattleUnitDataList() const { return friendBattleUnitDataList_; }
  int GetFriendBattleLeaderSlotIndex() const { return friendBattleLeaderSlotIndex_; }
  const UserStatusForBattle& GetFriendBattleUserStatusForBattle() const {
    return friendBattleUserStatusForBattle_;
  }
  const std::vector<int>& GetFriendBattleSmallTreasureInfoList() const {
    return friendBattleTreasureList_;
  }

 private:
  enum Piece { kHelperTeam, kWaves, kUnitStats, kPlayerTeam, kPlayerStatus, kPieceCount };

  std::string battleToken_;
  std::shared_ptr<FriendTeamData> friendTeamData_;
  std::shared_ptr<EnemiesSpawnInfo> enemiesSpawnInfo_;
  StatsById unitMasterDataList_;
  Team playerUnitDataList_;
  UserStatusForBattle userStatusForBattle_;
  std::bitset<kPieceCount> checkIntergrityDataSet_;
  Define::BattleType battleType = Define::BattleType::STAGE;
  int raidBossMaxHp = 0;
  int raidBossCurrentHp = 0;
  int raidBossLevel = 0;
  int raidBossUnitId = 0;
  int raidLimitTime = 0;  // seconds left to fight
  Team friendBattleUnitDataList_;
  int friendBattleLeaderSlotIndex_ = 1;
  UserStatusForBattle friendBattleUserStatusForBattle_;
  std::vector<int> friendBattleTreasureList_;
  Define::BattleDifficulty stageBattleDifficulty_ = Define::BattleDifficulty::NORMAL;
};
