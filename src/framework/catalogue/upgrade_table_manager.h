// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/records/growth_records.h"
#include "network/shared/upgrade_price.h"
#include "platform/engine/singleton.h"

struct Answer;

// What each level of the player's three upgrades gives in battle, and what the next one costs.
class UpgradeTableManager : public Singleton<UpgradeTableManager> {
 public:
  // Fetches the prices, and the first time the table after them.
  void RequestUpgradePrice();
  void SetData(std::vector<APIUpgradeAllRes::Field> fieldList);
  bool IsSettingComplete() const { return bSettingComplete; }

  int GetTableLevelCount() const { return static_cast<int>(tableData.size()); }
  bool IsMax(int level) const { return level >= GetTableLevelCount(); }
  // These count from 0, so the current level gives the next value. Beyond the table they give 0,
  // but GetSigenMax its last entry.
  int GetSigenMax(int level) const {
    return Row(std::min(level, GetTableLevelCount() - 1)).sigen_max;
  }
  int GetSigenMin(int level) const { return Row(level).sigen_min; }
  int GetSigenSpeed(int level) const { return Row(level).sigen_speed; }
  int GetTowerHP(int level) const { return Row(level).tower_hp; }
  int GetTowerAtk(int level) const { return Row(level).missile_pw; }
  // From this level to the next.
  int GetPrice(int level) const { return UpgradePrice(level); }

  std::vector<int> cost;  // as the server lists it

 private:
  void OnAwake() override { Owner().KeepAcrossScenes(); }
  void ResponsUpgradePrice(const Answer& answer);
  void RequestUpgradeTable();
  void ResponsUpgradeTable(const Answer& answer);
  APIUpgradeAllRes::Field Row(int level) const;

  std::vector<APIUpgradeAllRes::Field> tableData;
  bool bSettingComplete = false;
};
