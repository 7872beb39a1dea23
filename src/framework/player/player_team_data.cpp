// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/player/player_team_data.h"

#include "framework/player/user_info_manager.h"
#include "platform/engine/clog.h"

namespace {

// Keeps a team as two parallel lists, the unique ids chosen for the slots and the unit data looked
// up for them in the inventory. Every change of a slot refreshes the data and then the leader, who
// moves if the leader's slot is empty.
constexpr int kFirstUnitId = 1;

}  // namespace

void PlayerTeamData::SetTeamUnit(int slotIndex, std::int64_t uniqueId) {
  if (slotIndex < 0 || slotIndex >= MAX_UNIT_SLOT) return CLog::Error("slotindex is invalid");
  myTeamUnitListByUniqueId[slotIndex] = uniqueId;
  UpdateMyTeam();
}

void PlayerTeamData::UpdateMyTeam() {
  for (int slot = 0; slot < MAX_UNIT_SLOT; ++slot) {
    const std::int64_t id = myTeamUnitListByUniqueId[slot];
    // An id of 0 stands for an empty slot and clears its data. An id the inventory does not know
    // is logged, and the slot keeps the data it had.
    const UnitDataPtr owned =
        id == 0 ? nullptr : UserInfoManager::Instance().GetMyInventoryUnit(id);
    if (owned || id == 0) {
      myTeamUnitDataList[slot] = owned;
    } else {
      CLog::Log("can't team. not found inventoryUnit");
    }
  }
  leaderSlotIndex = FilledLeaderSlot();
}

int PlayerTeamData::FilledLeaderSlot() const {
  if (GetUnit(leaderSlotIndex)) return leaderSlotIndex;
  // The first filled slot takes over: if the leader's slot 2 is empty while 0 and 3 are filled,
  // the result is 0. An empty team keeps its index.
  for (int slot = 0; slot < MAX_UNIT_SLOT; ++slot) {
    if (GetUnit(slot)) return slot;
  }
  return leaderSlotIndex;
}

int PlayerTeamData::GetLeaderSlot(bool bCheckNull) {
  // Stores the replacement, whereas GetLeaderUnitID looks past an empty leader slot without
  // changing it.
  if (bCheckNull) leaderSlotIndex = FilledLeaderSlot();
  return leaderSlotIndex;
}

int PlayerTeamData::GetLeaderUnitID() const {
  if (!GetUnit(leaderSlotIndex)) CLog::Error("leaderslot is null");
  const UnitDataPtr leader = GetUnit(FilledLeaderSlot());
  return leader ? leader->UnitId : kFirstUnitId;
}

int PlayerTeamData::GetSlotIndex(std::int64_t unitUid) const {
  const auto& ids = myTeamUnitListByUniqueId;
  const auto slot = std::ranges::find(ids, unitUid);
  if (slot != ids.end()) return static_cast<int>(slot - ids.begin());
  CLog::Error(fmt::format("GetSlotIndex - Unit uid is null : {}", leaderSlotIndex));
  // An unknown id gives the same answer as the first slot, so the result alone does not show that
  // the unit is in the team.
  return 0;
}

UnitDataPtr PlayerTeamData::GetUnit(int slotindex) const {
  const bool exists = slotindex >= 0 && slotindex < std::ssize(myTeamUnitDataList);
  return exists ? myTeamUnitDataList[slotindex] : nullptr;
}

bool PlayerTeamData::IsEmptyMember() const {
  return std::ranges::count(myTeamUnitListByUniqueId, 0) == MAX_UNIT_SLOT;
}
