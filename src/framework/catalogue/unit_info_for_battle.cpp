// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/unit_info_for_battle.h"

#include "framework/catalogue/treasure_master.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/core/zeto_util.h"
#include "network/shared/define.h"
#include "platform/text/numbers.h"

namespace {

constexpr float kPercent = 0.01f;

int AbsoluteCap(const UnitInfo& unit) {
  return unit.max_level + Define::Constants::SC_UNLIMIT_LEVEL_MAX;
}

}  // namespace

UnitInfoForBattle::UnitInfoForBattle(const UnitInfo& master) : UnitInfo(master) {
  receiving_leader_skill_id = Define::LeaderSkillType::MAX_COUNT;
}

void UnitInfoForBattle::SetUserData(int level, int composeCount,
                                    float statusPowerForEnemyDifficulty) {
  currentLevel_ = level;
  currentComposeCount = composeCount;
  const auto cap = static_cast<float>(AbsoluteCap(*this));
  const float growth =
      std::pow(static_cast<float>(level) / cap, UnitEtcInfoMaster::GetGrowValue(grow_type));
  const int bonus =
      composeCount >= 1 ? UnitInfoManager::Instance().GetScStatusUpPercent(composeCount) : 0;

  const auto atLevel = [&](int full) {
    const int grown = Share(full, growth);
    const auto extra = static_cast<int>(static_cast<float>(std::int64_t{bonus} * grown) * kPercent);
    return Share(level == 0 ? full : grown + extra, statusPowerForEnemyDifficulty);
  };
  currentLvAtk = atLevel(attack_power);
  currentLvHp = atLevel(hp);

  const float progress = static_cast<float>(level - 1) / cap;
  currentSigen = static_cast<int>(progress * static_cast<float>(max_sigen - min_sigen) +
                                  static_cast<float>(min_sigen));
}

void UnitInfoForBattle::UserAbillitySetting(Define::TreasureFuncType funcType,
                                            const std::vector<int>& treasureList) {
  using enum Define::TreasureFuncType;
  const float percent = TreasureMaster::GetFuncValuse(funcType, treasureList);
  const auto raise = [&](int& whole) {
    whole += static_cast<int>(percent * static_cast<float>(whole) * kPercent);
  };
  const auto change = [&](double& real, double perPercent) { real += real * percent * perPercent; };

  if (funcType == UNIT_HP_UP) raise(hp);
  if (funcType == UNIT_POWER_UP) raise(attack_power);
  if (funcType == UNIT_ATTACK_SPEED_UP) change(attack_speed, -kPercent);
  if (funcType == UNIT_MOVE_SPEED_UP) change(move_speed, kPercent);
  if (funcType == UNIT_RANGE_UP) change(attack_range, kPercent);
  if (funcType == UNIT_COOL_TIME_DOWN) change(cool_time, -kPercent);
}

bool UnitInfoForBattle::IsMasterUnit() const {
  return currentLevel_ >= AbsoluteCap(*this);
}

int UnitInfoForBattle::GetAttackPowerAdvantage() const {
  return GetAttackPower() + (value.empty() ? 0 : currentLvAtk * ParseInt(value) / 100);
}

UnitStatsPtr ZetoUtil::CreateNewUnitInfo(const UnitInfo& info) {
  return std::make_shared<UnitInfoForBattle>(info);
}

UnitStatsPtr ZetoUtil::CreateCloneUnitInfo(const UnitInfoForBattle& info) {
  return std::make_shared<UnitInfoForBattle>(info);
}
