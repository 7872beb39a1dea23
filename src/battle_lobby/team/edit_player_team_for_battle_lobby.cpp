// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/team/edit_player_team_for_battle_lobby.h"

#include "battle_lobby/team/my_team_unit.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_grid.h"
#include "units/team/team_edit_queue.h"

// Builds a row of slots from a team and carries changes both ways between the slots and the team's
// data. UpdateTeam hands the edited units to the slots, copies the slots back into the team and
// then asks for the change to be sent. The leader is kept in currentLeaderSlot and mirrored in the
// team's leaderSlotIndex, and the slots call back into the row whenever their unit or the leader
// changes.
void EditPlayerTeamForBattleLobby::InitPlayerTeam(int teamindex, TeamDataPtr data) {
  teamIndex = teamindex;
  teamData = std::move(data);
  // Read before any slot is made, because each slot's set-up calls UpdateLeader, which compares
  // against it.
  currentLeaderSlot = teamData->GetLeaderSlot(true);

  const std::vector<UnitDataPtr> units = teamData->GetMyTeamList();
  for (int slot = 0; slot < std::ssize(units); ++slot) {
    // The slot joins the list before its set-up, since UpdateLeader walks the list and would miss
    // a slot added afterwards.
    myTeamUnits.push_back(
        Instantiate(inventoryUnitPrefab, &uiItemGrid->Owner())->Get<MyTeamUnit>());
    myTeamUnits.back()->InitUnitScrollItem("team_edit_inventory", teamData, units[slot], slot,
                                           this);
  }
  uiItemGrid->Reposition();
}

void EditPlayerTeamForBattleLobby::UpdateTeam(std::vector<UnitDataPtr> teamUnitList,
                                              int leaderSlotindex) {
  for (int slot = 0; slot < std::ssize(teamUnitList); ++slot) {
    // A list longer than the row makes at() throw; a shorter one leaves the remaining slots as
    // they were.
    myTeamUnits.at(slot)->ChangeUnit(teamUnitList[slot]);
    // An empty slot is not made leader: with index 2 and no unit there, the former leader slot
    // stays.
    if (teamUnitList[slot] && slot == leaderSlotindex) myTeamUnits[slot]->SetLeaderMask();
  }
  ApplyChangedTeamData();
  // Comes last, because its test for a unit in the leader slot and its request both read the team
  // data written just before.
  RequestLeaderChange(leaderSlotindex);
}

void EditPlayerTeamForBattleLobby::ApplyChangedTeamData() {
  for (int slot = 0; slot < std::ssize(myTeamUnits); ++slot) {
    const UnitDataPtr unit = myTeamUnits[slot]->GetUnitData();
    // An empty slot is stored as id 0.
    teamData->SetTeamUnit(slot, unit ? unit->UniqueID : 0);
  }
  teamData->leaderSlotIndex = currentLeaderSlot;
}

void EditPlayerTeamForBattleLobby::RequestLeaderChange(int leaderSlotindex) const {
  if (!teamData->GetUnit(leaderSlotindex)) return;
  TeamEditQueue::SendWithProfileUnit(TeamEditQueue::RequestFor(*teamData), false);
}

void EditPlayerTeamForBattleLobby::SetLeaderIndex(int slotIndex) {
  // Both copies change together. ApplyChangedTeamData writes currentLeaderSlot over the team's
  // value, so a change to the team's copy alone would be lost.
  currentLeaderSlot = slotIndex;
  teamData->leaderSlotIndex = slotIndex;
  UpdateLeader();
}

void EditPlayerTeamForBattleLobby::UpdateLeader() {
  for (int slot = 0; slot < std::ssize(myTeamUnits); ++slot)
    myTeamUnits[slot]->ShowAsLeader(slot == currentLeaderSlot);
}

std::vector<UnitDataPtr> EditPlayerTeamForBattleLobby::GetCurrentTeamUnitList() const {
  std::vector<UnitDataPtr> units;
  for (const Ref<MyTeamUnit>& slot : myTeamUnits) units.push_back(slot->GetUnitData());
  return units;
}

// Also true for a row that has no slots yet.
bool EditPlayerTeamForBattleLobby::IsAllUnitEmpty() const {
  return std::ranges::none_of(myTeamUnits,
                              [](const auto& slot) { return slot->GetUnitData() != nullptr; });
}

void EditPlayerTeamForBattleLobby::Bind(Binder& bind) {
  BIND_FIELD(uiItemGrid);
  BIND_FIELD(inventoryUnitPrefab);
}

REGISTER_COMPONENT(EditPlayerTeamForBattleLobby);
