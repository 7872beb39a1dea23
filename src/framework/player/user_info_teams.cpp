// SPDX-License-Identifier: GPL-3.0-or-later
// The profile's teams.

#include "framework/catalogue/unit_info_manager.h"
#include "framework/core/cds.h"
#include "framework/player/user_info_manager.h"
#include "network/shared/define.h"
#include "platform/engine/clog.h"
#include "platform/storage/preferences.h"

namespace {

// Keeps the profile's list of teams and the index of the equipped one in step. The index lives in
// currentEquipTeamIndex and is also stored in a local file, from which LoadTeamIndex restores it.
// GetMyTeam(index) is the range check on which the two setters rely, and both removing methods
// pull the index back to the end of the shortened list.
constexpr char kFileName[] = "TeamIndex";
constexpr char kIndexKey[] = "teamIndex";

std::string TrialSlotKey(int slot) {
  return fmt::format("testbattle_team_unit_{}", slot);
}

}  // namespace

void UserInfoManager::LoadTeamIndex() {
  CDS file(kFileName);
  if (!file.Load()) return file.Save();
  const int stored = file.GetData(kIndexKey, 0);
  // The bound is the capacity, not the present length of the list. A stored index outside it
  // leaves currentEquipTeamIndex as it was.
  if (stored >= 0 && stored < Define::Constants::MAX_TEAM_CAPACITY) currentEquipTeamIndex = stored;
}

TeamDataPtr UserInfoManager::GetMyTeam(int index) const {
  return index >= 0 && index < GetMyTeamCount() ? myTeamList_[index] : nullptr;
}

void UserInfoManager::SetMyTeamIndex(int teamIndex) {
  if (!GetMyTeam(teamIndex)) {
    CLog::Log("invalid teamindex");
    teamIndex = 0;
  }
  CLog::Log(fmt::format("team index {}", teamIndex));
  currentEquipTeamIndex = teamIndex;
  CDS file(kFileName);
  file.AddData(kIndexKey, teamIndex);
  file.Save();
}

void UserInfoManager::SetMyTeam(int teamIndex, TeamDataPtr teamdata) {
  if (GetMyTeam(teamIndex)) myTeamList_[teamIndex] = std::move(teamdata);
}

void UserInfoManager::RemoveMyTeam(const TeamDataPtr& team) {
  // The pointer is copied because the argument may refer to an element of this very list, which
  // the erasing moves about.
  std::erase(myTeamList_, TeamDataPtr(team));
  // With three teams and index 2, removing one gives 1. An emptied list gives -1, which
  // GetMyTeam(int) answers with null.
  currentEquipTeamIndex = std::min(currentEquipTeamIndex, GetMyTeamCount() - 1);
}

void UserInfoManager::CheckEmptyMemberTeam() {
  std::erase_if(myTeamList_, [](const TeamDataPtr& team) { return team->IsEmptyMember(); });
  currentEquipTeamIndex = std::min(currentEquipTeamIndex, GetMyTeamCount() - 1);
}

bool UserInfoManager::IsEquipedUnit(const UnitDataPtr& unitData) const {
  // Compares pointers, so only the same unit object counts. Null is ruled out first, as it would
  // equal a null entry.
  return unitData && std::ranges::any_of(myTeamList_, [&](const TeamDataPtr& team) {
           return std::ranges::count(team->myTeamUnitDataList, unitData) > 0;
         });
}

void UserInfoManager::DummyDataSet() {
  ClearUnit();
  for (const int unitId : UnitInfoManager::Instance().GetUnitIdList()) AddUnit(unitId, unitId);
  for (const int slots : {4, 3}) {
    AddMyTeam(std::make_shared<PlayerTeamData>());
    for (int slot = 0; slot < slots; ++slot) myTeamList_.back()->SetTeamUnit(slot, slot);
  }
  // The key of slot 0 stands for the whole stored line-up.
  if (!Preferences::HasKey(TrialSlotKey(0)) || !GetMyTeam()) return;
  for (int slot = 0; slot < PlayerTeamData::MAX_UNIT_SLOT; ++slot) {
    GetMyTeam()->SetTeamUnit(slot, Preferences::GetInt(TrialSlotKey(slot)));
  }
}
