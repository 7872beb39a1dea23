// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/player/player_unit_data.h"

// Five slots that name owned units by their unique ids, 0 for an empty one.
class PlayerTeamData {
 public:
  static constexpr int MAX_UNIT_SLOT = 5;

  void SetTeamUnit(int slotIndex, std::int64_t uniqueId);
  void SetTeamUnitEmplty(int slotIndex) { SetTeamUnit(slotIndex, 0); }
  // Looks the ids up in the profile, and moves the leader off an empty slot.
  void UpdateMyTeam();

  void SetLeaderSlot(int index) { leaderSlotIndex = index; }
  // With the check, an empty leader slot first moves to the first filled one.
  int GetLeaderSlot(bool bCheckNull);
  // The first unit's id for a team without any.
  int GetLeaderUnitID() const;
  // 0 when no slot holds the unit.
  int GetSlotIndex(std::int64_t unitUid) const;

  const std::vector<UnitDataPtr>& GetMyTeamList() const { return myTeamUnitDataList; }
  UnitDataPtr GetUnit(int slotindex) const;
  bool IsEmptyMember() const;

  int teamId = 0;
  int leaderSlotIndex = 0;
  std::vector<std::int64_t> myTeamUnitListByUniqueId = std::vector<std::int64_t>(MAX_UNIT_SLOT);
  std::vector<UnitDataPtr> myTeamUnitDataList = std::vector<UnitDataPtr>(MAX_UNIT_SLOT);

 private:
  int FilledLeaderSlot() const;
};

using TeamDataPtr = std::shared_ptr<PlayerTeamData>;
