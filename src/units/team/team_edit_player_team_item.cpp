// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/team/team_edit_player_team_item.h"

#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_grid.h"
#include "units/team/team_edit_player_unit_item.h"
#include "units/team/team_edit_queue.h"

// Keeps one team and its row of slot items in step. Each item is built from the team's unit in
// that slot and reports back here when it is emptied or made leader; ApplyChangedTeamData copies
// the items' units into the team. Two leader numbers tell a moved leader from an applied one.
// Empty slots may be left out of the row, so an item is asked for its slot index and its place in
// the list is not used.
void TeamEditPlayerTeamItem::InitPlayerTeam(int teamIndex, TeamDataPtr data,
                                            bool bCreateEmptySlot) {
  teamData = std::move(data);
  teamIndex_ = teamIndex;
  originalLeaderSlot = teamData->GetLeaderSlot(true);
  currentLeaderSlot = originalLeaderSlot;
  childItemList.clear();

  for (int slot = 0; slot < PlayerTeamData::MAX_UNIT_SLOT; ++slot) {
    const UnitDataPtr unit = teamData->GetUnit(slot);
    if (!unit && !bCreateEmptySlot) continue;
    const Ref<SceneObject> item = Instantiate(lobbyUnitItemPrefab, rangersGrid->Owner());
    item->SetName(fmt::format("lobby_unit_teamIndex_{}_slot_{}", teamIndex, slot));
    // The item joins the list before it is set up because an empty one calls UpdateLeader and
    // ApplyChangedTeamData, which walk this list.
    childItemList.push_back(item->Get<TeamEditPlayerUnitItem>());
    childItemList.back()->InitPlayerUnit(slot, this, unit);
  }
  rangersGrid->Reposition();
}

// Locking also empties the items, and through them the team's slots; UnLockTeam does not bring the
// units back.
void TeamEditPlayerTeamItem::LockTeam() {
  for (const auto& item : childItemList) item->SetLockObject(true);
}

void TeamEditPlayerTeamItem::UnLockTeam() {
  for (const auto& item : childItemList) item->SetLockObject(false);
}

// The list is a copy because an emptied item writes the page's half-updated slots into the team
// during the loop. It needs an entry for each item's slot. If the leader slot is empty, the
// current leader stays.
void TeamEditPlayerTeamItem::ShowTeam(std::vector<UnitDataPtr> teamUnitList, int leaderslotindex) {
  for (const auto& item : childItemList) {
    const int slot = item->GetSlotIndex();
    item->ChangeUnit(teamUnitList.at(slot));
    if (item->GetUnitData() && slot == leaderslotindex) item->SetLeader(false);
  }
  ApplyChangedTeamData();
}

void TeamEditPlayerTeamItem::UpdateTeam(const std::vector<UnitDataPtr>& teamUnitList,
                                        int leaderslotindex) {
  // RequestLeaderChange reads the team, so the slots must be written first.
  ShowTeam(teamUnitList, leaderslotindex);
  RequestLeaderChange(leaderslotindex);
}

void TeamEditPlayerTeamItem::RequestLeaderChange(int leaderSlotindex) {
  if (!teamData->GetUnit(leaderSlotindex)) return;
  TeamEditQueue::SendWithProfileUnit(TeamEditQueue::RequestFor(*teamData), false);
}

// An empty slot calls this while the page is being built, so it must leave the later slots alone.
void TeamEditPlayerTeamItem::ApplyChangedTeamData() {
  for (const auto& item : childItemList) {
    const UnitDataPtr& unit = item->GetUnitData();
    // The team stores an empty slot as 0, though the item itself compares it as -1.
    teamData->SetTeamUnit(item->GetSlotIndex(), unit ? unit->UniqueID : 0);
  }
  originalLeaderSlot = currentLeaderSlot;
  teamData->SetLeaderSlot(currentLeaderSlot);
}

bool TeamEditPlayerTeamItem::IsTeamChanged() const {
  return currentLeaderSlot != originalLeaderSlot ||
         std::ranges::any_of(childItemList, [](const auto& item) { return item->IsChanged(); });
}

void TeamEditPlayerTeamItem::UpdateLeader() {
  for (const auto& item : childItemList) {
    if (item->IsLeader()) {
      item->ShowLeaderMark();
    } else {
      item->LeaderReset();
    }
  }
}

void TeamEditPlayerTeamItem::SetLeaderIndex(int slotIndex) {
  teamData->SetLeaderSlot(slotIndex);
  // IsLeader compares with this number, so it must change before UpdateLeader redraws the marks.
  currentLeaderSlot = slotIndex;
  UpdateLeader();
}

std::vector<UnitDataPtr> TeamEditPlayerTeamItem::GetCurrentUnitList() const {
  // Slots without an item stay null: items for slots 0 and 2 give entries at 0 and 2 and null
  // elsewhere.
  std::vector<UnitDataPtr> units(PlayerTeamData::MAX_UNIT_SLOT);
  for (const auto& item : childItemList) units.at(item->GetSlotIndex()) = item->GetUnitData();
  return units;
}

std::vector<std::int64_t> TeamEditPlayerTeamItem::GetTeamUnitListByUniqueID() const {
  return UniqueIds(GetCurrentUnitList());
}

int TeamEditPlayerTeamItem::GetTeamUnitCount() const {
  return static_cast<int>(std::ranges::count_if(
      childItemList, [](const auto& item) { return item->GetUnitData() != nullptr; }));
}

void TeamEditPlayerTeamItem::Bind(Binder& bind) {
  BIND_FIELD(rangersGrid);
  BIND_FIELD(lobbyUnitItemPrefab);
}

REGISTER_COMPONENT(TeamEditPlayerTeamItem);
