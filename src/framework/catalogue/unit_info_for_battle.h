// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

#include "network/records/unit_info.h"

// A unit's stats at its level, with the buffs of leader skills on top.
class UnitInfoForBattle : public UnitInfo {
 public:
  explicit UnitInfoForBattle(const UnitInfo& master);

  // Level 0 gives the master's full values. Buffs stay as they are.
  void SetUserData(int level, int composeCount, float statusPowerForEnemyDifficulty = 1);
  // Raises one master value by what the collected treasures give. Call it before SetUserData.
  void UserAbillitySetting(Define::TreasureFuncType funcType, const std::vector<int>& treasureList);

  int GetLevel() const { return currentLevel_; }
  int GetType() const { return type; }
  int GetComposeCount() const { return currentComposeCount; }
  int GetHP() const { return currentLvHp; }
  double GetBuffMoveSpeed() const { return moveSpeedBuff; }
  const std::string& GetAdvantageType() const { return advantage; }
  const std::string& GetAdvenceValue() const { return value; }
  const std::string& GetText() const { return text; }
  bool IsMasterUnit() const;

  int GetAttackPower() const { return currentLvAtk + attackPowerBuff; }
  // Against the type that it is strong against.
  int GetAttackPowerAdvantage() const;
  int GetSigen() const { return currentSigen + sigenBuff; }
  double GetAttackRange() const { return attack_range + attackRangeBuff; }
  double GetAttackSpeed() const { return attack_speed + attackSpeedBuff; }
  double GetMoveSpeed() const { return move_speed + moveSpeedBuff; }
  double GetCoolTime() const { return cool_time + cooltimeBuff; }
  int GetDropSigen() const { return drop_sigen + dropSigenBuff; }
  double GetStunTime() const { return stun_time + stunTimeBuff; }
  double GetFalldownDistance() const { return falldown_distance + falldownDistanceBuff; }
  double GetSplashRange() const { return splash_range + splashRangeBuff; }
  int GetCriticalHit() const { return critical_hit + criticalHitBuff; }

  void SetAttackPower(int attackPower) { currentLvAtk = attackPower; }
  // Each replaces its buff by this fraction of the base value; a negative one weakens.
  void SetBuffSigen(float rate) { sigenBuff = Share(currentSigen, rate); }
  void SetBuffAttackPower(float rate) { attackPowerBuff = Share(currentLvAtk, rate); }
  void SetBuffDropSigen(float rate) { dropSigenBuff = Share(drop_sigen, rate); }
  void SetBuffCriticalHit(float rate) { criticalHitBuff = Share(critical_hit, rate); }
  void SetBuffAttackRange(float rate) { attackRangeBuff = attack_range * rate; }
  void SetBuffAttackSpeed(float rate) { attackSpeedBuff = attack_speed * rate; }
  void SetBuffMoveSpeed(float rate) { moveSpeedBuff = move_speed * rate; }
  void SetBuffCoolTime(float rate) { cooltimeBuff = cool_time * rate; }
  void SetBuffStunTime(float rate) { stunTimeBuff = stun_time * rate; }
  void SetBuffFalldownDistance(float rate) { falldownDistanceBuff = falldown_distance * rate; }
  void SetBuffSplashRange(float rate) { splashRangeBuff = splash_range * rate; }

  int attackPowerBuff = 0;
  int sigenBuff = 0;
  double attackSpeedBuff = 0;
  double attackRangeBuff = 0;
  double moveSpeedBuff = 0;
  double cooltimeBuff = 0;
  int dropSigenBuff = 0;
  double stunTimeBuff = 0;
  double falldownDistanceBuff = 0;
  double splashRangeBuff = 0;
  int criticalHitBuff = 0;
  int currentLevel_ = 0;
  int currentLvAtk = 0;
  int currentLvHp = 0;
  int currentSigen = 0;
  int currentComposeCount = 0;

 private:
  static int Share(int base, float rate) {
    return static_cast<int>(static_cast<float>(base) * rate);
  }
};

using UnitStatsPtr = std::shared_ptr<UnitInfoForBattle>;
