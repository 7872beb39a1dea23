// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/flow/battle_data_controller.h"

#include "framework/core/screen_hooks.h"
#include "framework/core/zeto_util.h"
#include "framework/player/user_info_manager.h"
#include "platform/engine/clog.h"
#include "platform/text/format.h"

namespace {

constexpr int MAX_LOG_COUNT = 5;  // the highest index
constexpr char kIndexKey[] = "current_battle_index";

using enum Define::TreasureFuncType;
constexpr std::array kUnitBonuses = {UNIT_ATTACK_SPEED_UP, UNIT_COOL_TIME_DOWN, UNIT_HP_UP,
                                     UNIT_MOVE_SPEED_UP,   UNIT_POWER_UP,       UNIT_RANGE_UP};

}  // namespace

// Without a control file, index 0 is saved as the start. Then the log that the index names is
// loaded, so the last battle's log can be read after a restart.
void BattleDataController::OnAwake() {
  if (!cds_.Load()) {
    CLog::Log("create battle control data file");
    SaveIndex();
  }
  currentBattleIndex = cds_.GetData(kIndexKey, 0);
  currentBattleLog = Owner().Add<BattleLog>();
  currentBattleLog->LoadLog(LogFileName());
  Owner().KeepAcrossScenes();
}

// Makes a new object and does not reset the old one, so whoever still holds the earlier record
// keeps it unchanged.
std::shared_ptr<BattleSettingData> BattleDataController::CreateBattleSettingData(
    Define::BattleType type) {
  battleSettingData_ = std::make_shared<BattleSettingData>();
  battleSettingData_->SetBattleType(type);
  return battleSettingData_;
}

std::shared_ptr<BattleSettingData> BattleDataController::GetBattleSettingData() const {
  if (!battleSettingData_) CLog::Error("battle data is null.  plz user CreateBattleData First");
  return battleSettingData_;
}

// Lets the getters return references without a null check: the empty record is static and outlives
// every caller.
const BattleSettingData& BattleDataController::Record() const {
  static const BattleSettingData kEmpty;
  return battleSettingData_ ? *battleSettingData_ : kEmpty;
}

// Needs a record, as BattleLogStart reads its token. The index moves on before the file name is
// built from it: 4 gives 5, and 5 wraps to 0. It is saved only after InitLog, so the stored index
// names a log that has been created.
void BattleDataController::UpdateDataForGameStart() {
  UserPersonalAbilityApply();
  currentBattleIndex = currentBattleIndex >= MAX_LOG_COUNT ? 0 : currentBattleIndex + 1;
  currentBattleLog->DestroyComponent();
  currentBattleLog = Owner().Add<BattleLog>();
  currentBattleLog->InitLog(LogFileName());
  SaveIndex();
  BattleLogStart();
}

void BattleDataController::BattleLogEnd() {
  currentBattleLog->BattleLogEnd();
  cds_.Save();
}

// Each team gets its owner's treasures: the player's, none for the helper, and the friend's own
// for a friend's team.
void BattleDataController::UserPersonalAbilityApply() {
  if (!battleSettingData_) return;
  if (!battleSettingData_->IsIntergrityData()) {
    CLog::Error("battle data is not intergrity, can't UserPersonalAbilityApply");
    return;
  }
  GiveOwnStats(GetMyTeamList(), UserInfoManager::Instance().GetTreasureList());
  if (const auto& helper = GetFriendTeamData()) GiveOwnStats(helper->GetTeamUnitList(), {});
  GiveOwnStats(GetFriendBattleUnitData(), GetFriendBattleSmalltreasureList());
  // A battle between friends stops here, before the spawn list is read.
  if (GetBattleType() == Define::BattleType::FRIEND_BATTLE) return;
  for (const EnemySpawnInfo& entry : GetEnemiesSpawnInfo()->enemiesSpawnInfo) {
    // Enemies have no stats of their own: the level goes into the shared entry for their id, so
    // spawns with the same id share it. The teams were cloned above, before this change. An id
    // without an entry makes at() throw.
    GetUnitInfoData().at(entry.idEnemy_)->SetUserData(entry.level_, 0);
  }
}

// Empty slots are skipped. Every fighter gets a new clone, so the same unit can have different
// levels in two teams, and a second call replaces the stats instead of adding the bonuses twice.
void BattleDataController::GiveOwnStats(const Team& team, const std::vector<int>& treasures) const {
  for (const UnitDataPtr& unit : team) {
    if (!unit) continue;
    UnitStatsPtr stats = ZetoUtil::CreateCloneUnitInfo(*GetUnitInfoData().at(unit->UnitId));
    for (const auto bonus : kUnitBonuses) stats->UserAbillitySetting(bonus, treasures);
    stats->SetUserData(unit->Level, unit->SpecialComposeCount);
    unit->SetUnitInfo(std::move(stats));
  }
}

void BattleDataController::SaveIndex() {
  cds_.AddData(kIndexKey, currentBattleIndex);
  cds_.Save();
}

std::string BattleDataController::LogFileName() const {
  return FormatText("battlelog_{0}", currentBattleIndex);
}

INSTALL_HOOKS(BattleData) {
  // Looks the controller up at each call, so the hook reports the type of whichever record is
  // current.
  ScreenHooks::Get().battleType.Install(
      [] { return BattleDataController::Instance().GetBattleType(); });
}
