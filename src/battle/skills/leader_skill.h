// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/catalogue/skill_masters.h"
#include "platform/engine/scene_object.h"

class UnitInfoForBattle;
class UnitManager;

// One cast of a leader skill, from its activation to its end.
class LeaderSkill {
 public:
  virtual ~LeaderSkill() = default;

  // The row is at the leader's level.
  void Setting(LeaderSkillInfo info, Ref<UnitManager> myteam);
  const LeaderSkillInfo& GetLeaderSkillInfo() const { return leaderSkillInfo_; }

  virtual void ActiveSkill() = 0;
  virtual void DeActiveSkill() = 0;

 protected:
  // The value, which is a percentage, as a fraction.
  float Rate() const;

  LeaderSkillInfo leaderSkillInfo_;
  Ref<UnitManager> myTeam_;
};

// Strengthens one stat of the caster's team. Buffs overwrite one another; they do not add up.
class LeaderSkillStatusUP : public LeaderSkill {
 public:
  enum class STATUS_TYPE {
    ATTACK_POWER,
    ATTACK_RANGE,
    MOVESPEED,
    COOLTIME,
    SIGEN,
    STUN_TIME,
    FALLDOWN_DISTANCE,
    SPLASH_RANGE,
    CRITICAL_HIT,
    DROP_SIGEN,
  };

  explicit LeaderSkillStatusUP(STATUS_TYPE status) : statusType(status) {}

  void ActiveSkill() override;
  void DeActiveSkill() override;

 private:
  void SetBuff(UnitInfoForBattle& stats, float rate) const;

  STATUS_TYPE statusType;
};

// Weakens one stat of the caster's opponents.
class LeaderSkillStatusDown : public LeaderSkill {
 public:
  enum class STATUS_TYPE {
    ATTACK_POWER,
    ATTACK_RANGE,
    MOVESPEED,
    STUN_TIME,
    FALLDOWN_DISTANCE,
    SPLASH_RANGE,
    CRITICAL_HIT,
  };

  explicit LeaderSkillStatusDown(STATUS_TYPE status) : statusType(status) {}

  void ActiveSkill() override;
  void DeActiveSkill() override;

 private:
  void SetDeBuff(UnitInfoForBattle& stats, float rate) const;

  STATUS_TYPE statusType;
};

// Raises the resource that defeated opponents leave.
class LeaderSkillDropSigenIncrease : public LeaderSkill {
 public:
  void ActiveSkill() override;
  void DeActiveSkill() override;
};

// Strikes the opponents with lightning. Its value is the total damage.
class LeaderSkillMeteo : public LeaderSkill {
 public:
  void ActiveSkill() override;
  void DeActiveSkill() override {}
};

// Calls the hero, through a cut-in of its own.
class LeaderSkillActionVorde : public LeaderSkill {
 public:
  void ActiveSkill() override;
  void DeActiveSkill() override {}
};
