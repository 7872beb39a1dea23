// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "framework/catalogue/unit_info_for_battle.h"

// A unit that a player owns.
class PlayerUnitData {
 public:
  PlayerUnitData() = default;
  PlayerUnitData(std::int64_t uniqueId, int unitId, int exp, int level, int spComposeCount)
      : UniqueID(uniqueId),
        UnitId(unitId),
        Exp(exp),
        Level(level),
        SpecialComposeCount(spComposeCount) {}

  // Built on first use and then kept, also when the level changes.
  const UnitStatsPtr& GetUnitInfo();
  // None has the stats built afresh.
  void SetUnitInfo(UnitStatsPtr stats) { unitInfo_ = std::move(stats); }
  int LevelCap();
  bool IsMaxLevel() { return Level >= LevelCap(); }
  bool IsMasterUnit() { return GetUnitInfo()->IsMasterUnit(); }

  std::int64_t UniqueID = 0;  // 0 for another player's unit
  int UnitId = 0;
  int Exp = 0;
  int Level = 0;
  int SpecialComposeCount = 0;

 private:
  UnitStatsPtr unitInfo_;
};

using UnitDataPtr = std::shared_ptr<PlayerUnitData>;

// The units' unique ids in their order, 0 for an empty slot.
std::vector<std::int64_t> UniqueIds(const std::vector<UnitDataPtr>& units);
