// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/team/lobby_player_team_item.h"

#include "framework/catalogue/unit_info_manager.h"
#include "framework/services/sound_manager.h"
#include "pieces/character_icon_helper.h"
#include "pieces/rare_grade_object.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "units/detail/unit_info_panel.h"
#include "units/panels/experience_progress_bar.h"

// The leader goes in last, since a team that is half written would move it off an empty slot.
void WriteTeam(PlayerTeamData& team, std::vector<UnitDataPtr> units, int leaderSlot) {
  // Only the slots that the list covers are written: a list of three sets slots 0 to 2 and leaves
  // later ones alone. A null entry is written as 0.
  for (int slot = 0; slot < std::ssize(units); ++slot) {
    team.SetTeamUnit(slot, units[slot] ? units[slot]->UniqueID : 0);
  }
  team.SetLeaderSlot(leaderSlot);
}

// The team is stored first because AddSlots reads the units and the leader from it. Nothing is
// cleared here, so a second call would add a second set of slots to the row.
void LobbyPlayerTeamItem::InitPlayerTeam(int teamindex, TeamDataPtr data, bool bCreateEmptySlot) {
  teamData = std::move(data);
  teamIndex = teamindex;
  AddSlots(bCreateEmptySlot);
}

// The old items go first, then the team is written, and the new row is read back from the team.
// The list comes by value, so it outlives the items destroyed here even when it was gathered from
// them. The new items take their original ids from the team just written, so IsTeamChanged starts
// again from false.
void LobbyPlayerTeamItem::UpdateTeam(std::vector<UnitDataPtr> unitlist, int leaderslotindex) {
  uiGrid->Owner().DestroyChildren();
  WriteTeam(*teamData, std::move(unitlist), leaderslotindex);
  AddSlots(false);
}

void LobbyPlayerTeamItem::AddSlots(bool withEmptyOnes) {
  const int leaderSlot = teamData->GetLeaderSlot(true);
  for (int slot = 0; slot < PlayerTeamData::MAX_UNIT_SLOT; ++slot) {
    const UnitDataPtr unit = teamData->GetUnit(slot);
    // Once empty slots are skipped, an item's place in the row is no longer its slot number: units
    // in slots 0 and 2 become the first and second items. GetCurrentUnitList then returns two
    // entries, without the gap.
    if (!unit && !withEmptyOnes) continue;
    Instantiate(lobbyUnitItemPrefab, uiGrid->Owner())
        ->Get<LobbyPlayerUnitItem>()
        ->InitPlayerUnit(this, unit, slot == leaderSlot);
  }
  uiGrid->Reposition();
}

std::vector<Ref<LobbyPlayerUnitItem>> LobbyPlayerTeamItem::Slots() const {
  std::vector<Ref<LobbyPlayerUnitItem>> slots;
  for (const Ref<SceneObject>& item : uiGrid->Items())
    slots.push_back(item->Get<LobbyPlayerUnitItem>());
  return slots;
}

std::vector<UnitDataPtr> LobbyPlayerTeamItem::GetCurrentUnitList() const {
  std::vector<UnitDataPtr> units;
  for (const auto& slot : Slots()) units.push_back(slot->GetUnitData());
  return units;
}

std::vector<std::int64_t> LobbyPlayerTeamItem::GetTeamUnitListByUniqueID() const {
  return UniqueIds(GetCurrentUnitList());
}

bool LobbyPlayerTeamItem::IsTeamChanged() const {
  return std::ranges::any_of(Slots(), [](const auto& slot) { return slot->IsChanged(); });
}

void LobbyPlayerTeamItem::ResetLeaderItem() {
  for (const auto& slot : Slots()) slot->SetLeaderMask(false);
}

void LobbyPlayerTeamItem::Bind(Binder& bind) {
  BIND_FIELD(uiGrid);
  BIND_FIELD(lobbyUnitItemPrefab);
}

void LobbyPlayerUnitItem::InitPlayerUnit(Ref<LobbyPlayerTeamItem> teamItem, UnitDataPtr data,
                                         bool bLeader) {
  teamItem_ = teamItem;
  unitdata_ = std::move(data);
  expBar_->SetTable(UnitInfoManager::Instance().GetUnitExpTable());
  expBar_->SetExp(unitdata_ ? unitdata_->Exp : 0);
  // An empty slot stops here with an experience of 0. On a new item the original id stays kNoUnit,
  // and the other widgets keep the look that the template gave them.
  if (!unitdata_) return;

  lvLabel_->SetText(std::to_string(unitdata_->Level));
  originalUnitUniqueId = unitdata_->UniqueID;
  gradeObject->InitGrade(unitdata_->GetUnitInfo()->rare);
  SetLeaderMask(bLeader);
  iconHelper->SetProfileTextureRoundCorner(unitdata_->UnitId);
}

void LobbyPlayerUnitItem::SetLeaderMask(bool bLeader) {
  leaderMask->SetActive(bLeader);
  // The leader's frame wins over both plain ones, which differ by whether the slot holds a unit.
  const char* plainFrame = unitdata_ ? "star_board_info_select" : "star_board_info";
  inboxSprite_->SetSpriteName(bLeader ? "leader_info_bg" : plainFrame);
}

void LobbyPlayerUnitItem::OnChangeLeader() {
  // Every slot's mark is cleared first, this one's included, so the mask has to be switched on
  // afterwards.
  teamItem_->ResetLeaderItem();
  leaderMask->SetActive(true);
  SoundManager::Instance().PlayEffect(SoundManager::LEADER_SETTING);
}

bool LobbyPlayerUnitItem::IsChanged() const {
  // No unit counts as -1 here, so a slot that began empty and still is compares -1 with -1 and is
  // unchanged. An item set up with unit 57 and then again with none compares 57 with -1 and is
  // changed.
  return originalUnitUniqueId != (unitdata_ ? unitdata_->UniqueID : kNoUnit);
}

// An empty slot's portrait opens nothing, as the slot itself does: the unit popup has no unit to
// show then, and would open blank, with buttons that act on no unit.
void LobbyPlayerUnitItem::OnCharacterClick() {
  // The slot passes itself as the ILeaderChanger, so its OnChangeLeader can move the mark within
  // this row.
  if (unitdata_) OpenUnitDetails(unitdata_, this, teamItem_->GetTeamData());
}

void LobbyPlayerUnitItem::Bind(Binder& bind) {
  BIND_FIELD(gradeObject);
  BIND_FIELD(leaderMask);
  BIND_FIELD(iconHelper);
  BIND_FIELD(expBar_);
  BIND_FIELD(lvLabel_);
  BIND_FIELD(inboxSprite_);
  BIND_METHOD(OnCharacterClick);
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(LobbyPlayerTeamItem);
REGISTER_COMPONENT(LobbyPlayerUnitItem);
