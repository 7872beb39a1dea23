// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "battle/flow/battle_log.h"
#include "battle/flow/battle_setting_data.h"
#include "platform/engine/singleton.h"

// Carries the next battle's set-up from the lobby into the battle scene, and keeps the battle logs
// in a ring of six files.
class BattleDataController : public Singleton<BattleDataController> {
 public:
  using Team = BattleSettingData::Team;

  // Replaces the record. It stays after the battle, until the next one is made.
  std::shared_ptr<BattleSettingData> CreateBattleSettingData(Define::BattleType type);
  // None before the first battle.
  std::shared_ptr<BattleSettingData> GetBattleSettingData() const;

  // Without a record these give what an empty one holds.
  Define::BattleType GetBattleType() const { return Record().GetBattleType(); }
  const std::shared_ptr<FriendTeamData>& GetFriendTeamData() const {
    return Record().GetFriendTeamData();
  }
  const std::shared_ptr<EnemiesSpawnInfo>& GetEnemiesSpawnInfo() const {
    return Record().GetEnemiesSpawnInfo();
  }
  const Team& GetMyTeamList() const { return Record().GetPlayerUnitData(); }
  const BattleSettingData::StatsById& GetUnitInfoData() const {
    return Record().GetUnitMasterData();
  }
  const UserStatusForBattle& GetUserBattleStatus() const {
    return Record().GetUserStatusForBattle();
  }
  int GetRaidBossUnitId() const { return Record().GetRaidBossUnitID(); }
  int GetRaidBossLevel() const { return Record().GetRaidBossLevel(); }
  int GetRaidLimitTime() const { return Record().GetRaidLimitTime(); }
  int GetRaidBossMaxHp() const { return Record().GetRaidBossMaxHp(); }
  int GetRaidBossCurrentHp() const { return Record().GetRaidBossCurrentHp(); }
  const Team& GetFriendBattleUnitData() const { return Record().GetFriendBattleUnitDataList(); }
  int GetFriendBattleLeaderSlotIndex() const { return Record().GetFriendBattleLeaderSlotIndex(); }
  const UserStatusForBattle& GetFriendBattleUserstatusForBattle() const {
    return Record().GetFriendBattleUserStatusForBattle();
  }
  const std::vector<int>& GetFriendBattleSmalltreasureList() const {
    return Record().GetFriendBattleSmallTreasureInfoList();
  }

  // Works out everyone's stats and starts the next log.
  void UpdateDataForGameStart();
  // Gives each fighter stats of its own, at its level and with its owner's treasures.
  void UserPersonalAbilityApply();

  Ref<BattleLog> GetCurrentBattleLog() const { return currentBattleLog; }
  void BattleLogStart() { currentBattleLog->BattleLogStart(); }
  void BattleLogEnd();

 private:
  void OnAwake() override;
  const BattleSettingData& Record() const;
  void GiveOwnStats(const Team& team, const std::vector<int>& treasures) const;
  void SaveIndex();
  std::string LogFileName() const;

  std::shared_ptr<BattleSettingData> battleSettingData_;
  CDS cds_{"battle_control_data"};
  int currentBattleIndex = 0;
  Ref<BattleLog> currentBattleLog;
};
