#pragma once

#include "framework/core/singleton.h"
#include "network/models/mission_models.h"
#include "network/models/stored_data.h"

// The ten counters that missions are judged on. Every increase is written to the backend at once.
class MissionRecordManager : public Singleton<MissionRecordManager> {
 public:
  // At sign-in: takes up the counters, and renews the daily and weekly snapshots that are stale.
  void Init(const UserData& user_data);

  void OnLoginIncrease() { Increase("OnLoginIncrease", &Counters::login, 1); }
  void OnMovieIncrease() { Increase("OnMovieIncrease", &Counters::movie, 1); }
  void OnStageClearIncrease() { Increase("OnStageClearIncrease", &Counters::stage_clear, 1); }
  void OnTreasureIncrease() { Increase("OnTreasureIncrease", &Counters::treasure, 1); }
  void OnEnemyKnockdownIncrease(int amount) {
    Increase("OnEnemyKnockdownIncrease", &Counters::enemyunit_knockdown, amount);
  }
  void OnGachaIncrease(int amount) { Increase("OnGachaIncrease", &Counters::gacha, amount); }
  void OnUnitIncrease() { Increase("OnUnitIncrease", &Counters::unit, 1); }
  void OnHelperIncrease() { Increase("OnHelperIncrease", &Counters::helper, 1); }
  void OnUnitPowerupIncrease() { Increase("OnUnitPowerupIncrease", &Counters::unit_powerup, 1); }
  void OnLeaderSkillIncrease() { Increase("OnLeaderSkillIncrease", &Counters::leader_skill, 1); }

  MissionRecord playerRecord{{rows::MissionTotals()}};

 private:
  using Counters = rows::MissionCounters;

  void OnAwake() override { Owner().KeepAcrossScenes(); }
  void Increase(std::string_view name, int Counters::* counter, int amount);
  void UpdatePlayerMissionRecord() const;
  Task RenewSnapshots(UserData user_data, Counters counters);
};
