// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/models/mission_models.h"
#include "network/models/stored_data.h"
#include "platform/engine/singleton.h"

// Counts what missions ask for and stores the counters after every increase. At sign-in it takes
// the snapshots from which the day's and the week's missions count.
class MissionRecordManager : public Singleton<MissionRecordManager> {
 public:
  void Init(const UserData& user_data);

  void OnLoginIncrease();
  void OnMovieIncrease();
  void OnStageClearIncrease();
  void OnTreasureIncrease();
  void OnEnemyKnockdownIncrease(int amount);
  void OnGachaIncrease(int amount);
  void OnUnitIncrease();
  void OnHelperIncrease();
  void OnUnitPowerupIncrease();
  void OnLeaderSkillIncrease();

  void UpdatePlayerMissionRecord() const;

 private:
  void OnAwake() override;
  void Increase(std::string_view operation, int rows::MissionCounters::* counter, int amount = 1);
  Task RenewSnapshots(UserData init_user_data) const;

  MissionRecord playerRecord;  // has its row from sign-in on
};
