// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/player/player_unit_data.h"

#include "framework/catalogue/unit_info_manager.h"
#include "framework/core/zeto_util.h"
#include "network/shared/growth.h"

// Derives a unit's stats from its catalogue entry on the first request and keeps them, so even
// LevelCap may trigger that build.
const UnitStatsPtr& PlayerUnitData::GetUnitInfo() {
  if (!unitInfo_) {
    unitInfo_ = ZetoUtil::CreateNewUnitInfo(UnitInfoManager::Instance().RequireUnitInfo(UnitId));
    // The stats take the level and count of this moment; after a change, SetUnitInfo(nullptr)
    // makes the next call rebuild them.
    unitInfo_->SetUserData(Level, SpecialComposeCount);
  }
  return unitInfo_;
}

int PlayerUnitData::LevelCap() {
  return UnitLevelCap(GetUnitInfo()->max_level, SpecialComposeCount);
}

std::vector<std::int64_t> UniqueIds(const std::vector<UnitDataPtr>& units) {
  std::vector<std::int64_t> ids;
  for (const UnitDataPtr& unit : units) ids.push_back(unit ? unit->UniqueID : 0);
  return ids;
}
