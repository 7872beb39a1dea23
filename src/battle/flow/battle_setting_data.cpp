// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/flow/battle_setting_data.h"

#include "framework/core/zeto_util.h"
#include "network/records/arena_records.h"

namespace {

// SetUnitMasterData adds no entry for an enemy tower with this id.
constexpr int kUnlistedTowerId = 100001;
constexpr int kPlayerTowerId = 100002;

}  // namespace

// The helper counts as settled even when the pointer is null, because the bit records the call and
// not the content.
void BattleSettingData::SetFriendTeamData(std::shared_ptr<FriendTeamData> data) {
  friendTeamData_ = std::move(data);
  checkIntergrityDataSet_.set(kHelperTeam);
}

void BattleSettingData::SetEnemiesSpawnInfo(EnemiesSpawnInfo info) {
  enemiesSpawnInfo_ = std::make_shared<EnemiesSpawnInfo>(std::move(info));
  checkIntergrityDataSet_.set(kWaves);
}

// Rebuilds the table from nothing. The towers go in last, and emplace keeps an entry that is
// already there, so a tower id found in the list keeps its stats instead of becoming null.
void BattleSettingData::SetUnitMasterData(const std::vector<UnitInfo>& unitList) {
  unitMasterDataList_.clear();
  for (const UnitInfo& unit : unitList) {
    unitMasterDataList_.emplace(unit.unit_id, ZetoUtil::CreateNewUnitInfo(unit));
  }
  unitMasterDataList_.emplace(kPlayerTowerId, nullptr);
  // Without waves there is no enemy tower id to read, so the tower gets no entry and the part is
  // still marked as set.
  if (enemiesSpawnInfo_ && enemiesSpawnInfo_->enemyTowerUnitID_ != kUnlistedTowerId) {
    unitMasterDataList_.emplace(enemiesSpawnInfo_->enemyTowerUnitID_, nullptr);
  }
  checkIntergrityDataSet_.set(kUnitStats);
}

void BattleSettingData::SetPlayerUnitData(Team unitList) {
  playerUnitDataList_ = std::move(unitList);
  checkIntergrityDataSet_.set(kPlayerTeam);
}

void BattleSettingData::SetUserStatus(const UserStatusForBattle& data) {
  userStatusForBattle_ = data;
  checkIntergrityDataSet_.set(kPlayerStatus);
}

// These values have no bit of their own, so IsIntergrityData can be true before they are set.
void BattleSettingData::SetRaidBoss(int unitId, int level, int maxhp, int currenhp, int limitTime) {
  raidBossUnitId = unitId;
  raidBossLevel = level;
  raidBossMaxHp = maxhp;
  raidBossCurrentHp = currenhp;
  raidLimitTime = limitTime;
}

void BattleSettingData::SetFriendBattleTreasureInfo(
    const std::vector<rows::OpponentTreasure>& list) {
  friendBattleTreasureList_.clear();
  for (const auto& row : list) friendBattleTreasureList_.push_back(row.small_treasure);
}
