// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/team/team_setting_panel.h"

#include "framework/player/user_info_manager.h"
#include "framework/services/sound_manager.h"
#include "platform/engine/clog.h"
#include "platform/ui/tap_area.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_tween.h"
#include "units/team/team_edit_inventory_unit_item.h"
#include "units/team/team_edit_player_unit_item.h"
#include "units/team/team_edit_queue.h"
#include "units/team/team_edit_sort_popup_panel.h"
#include "units/team/team_edit_unit_item_for_all_edit.h"

namespace {

// Runs the editing of one team from opening to saving. InventoryPanelSetting binds the team, and
// OpenPanel fills the slots and the strip from it. Taps then change the slots through
// SelectChangeUnitBase, OnChangeTeamUnit and OnEmptyButtonClick, which share changeUnitBase_, the
// slot waiting for a partner, and checkUnitList, the ids that the strip marks as equipped.
// ClosePanel hands the slots to the completion, then SaveTeam compares them with checkTeamUnitList
// and sends the team if they differ.
constexpr float kExtraDropInLobbies = 80;
constexpr float kHideDelay = 0.5f;
constexpr char kHideCall[] = "Hide";
constexpr char kShowCloseButtonCall[] = "ShowCloseButton";

}  // namespace

void TeamSettingPanel::OnCreate() {
  const Ref<TweenPosition> slide = Get<TweenPosition>();
  // The start is lowered before the panel is placed there, so the slide and the resting place
  // agree: a from.y of -400 becomes -480.
  if (Scene::Name() != "TeamEditScene") slide->from.y -= kExtraDropInLobbies;
  Owner().SetLocalPosition(slide->from);
  blackmask->Rewind();
  sortPanel->RegistParentPanel(this);
  Owner().SetActive(false);
}

void TeamSettingPanel::InventoryPanelSetting(TeamDataPtr teamdata,
                                             OnTeamSettingComplete callbackfunc,
                                             Ref<TeamEditPlayerUnitItem> targetitem) {
  playerTeamData_ = std::move(teamdata);
  onTeamSettingComplete_ = std::move(callbackfunc);
  if (playerTeamData_) playerTeamData_->GetLeaderSlot(true);
  if (!targetitem) return;

  // Opening has to come first: it clears changeUnitBase_, and SelectChangeUnitBase ignores a panel
  // that is not open.
  OpenPanel(false);
  // The layout must bind the slots in index order, since the list is looked up by slot index.
  const Slot slot = teamEditUnitItemListForAllEdit.at(targetitem->GetSlotIndex());
  slot->SelectItem();
  SelectChangeUnitBase(slot);
}

bool TeamSettingPanel::IsOpen() const {
  // A closing panel stays active until Hide runs, so the pending call is what tells it from an
  // open one.
  return Owner().IsActive() && !HasTimedCall(kHideCall);
}

void TeamSettingPanel::OpenPanel(bool bAlledit) {
  if (!playerTeamData_) throw std::logic_error("the team panel has no team to edit");

  // Drops a Hide left from a recent close. Otherwise the reopened panel would vanish half a second
  // after that close, and IsOpen would be false until then.
  CancelTimedCalls();
  Owner().SetActive(true);
  bAllEditMode = bAlledit;
  const Ref<TweenPosition> slide = Get<TweenPosition>();
  slide->PlayForward();
  blackmask->PlayForward();
  SoundManager::Instance().PlayEffect(SoundManager::DEFAULT_SLIDE);

  changeUnitBase_ = nullptr;
  CurrentTeamSlotSetting();
  UpdateInventoryScrollView();

  colliderBox->SetEnabled(true);
  closeButton->SetActive(false);
  CallAfter(slide->duration, kShowCloseButtonCall, [this] { closeButton->SetActive(true); });
  SoundManager::Instance().PlayEffect(SoundManager::GROUP_SLIDE);
}

void TeamSettingPanel::ClosePanel() {
  if (!IsOpen()) return;

  // Also drops a pending ShowCloseButton, which would bring the button back if the panel is closed
  // during its slide in. The Hide set next makes IsOpen false, so a second call returns early and
  // the completion runs once.
  CancelTimedCalls();
  CallAfter(kHideDelay, kHideCall, [this] { Hide(); });
  closeButton->SetActive(false);
  sortPanel->ClosePopup();
  colliderBox->SetEnabled(false);
  Get<TweenPosition>()->PlayReverse();
  blackmask->PlayReverse();

  // A copy, since the completion may bind another.
  if (const OnTeamSettingComplete complete = onTeamSettingComplete_) {
    std::vector<UnitDataPtr> units;
    for (const Slot& slot : teamEditUnitItemListForAllEdit) units.push_back(slot->GetUnitData());
    const Slot leader = LeaderSlot();
    // Without a marked leader, slot 0 is reported.
    complete(units, leader ? leader->GetSlotIndex() : 0);
  }
  SaveTeam();
}

void TeamSettingPanel::Hide() {
  ClearStrip();
  Owner().SetActive(false);
}

void TeamSettingPanel::CurrentTeamSlotSetting() {
  for (const Slot& slot : teamEditUnitItemListForAllEdit) {
    slot->InitItem(this, playerTeamData_);
    slot->SetItem(playerTeamData_->GetUnit(slot->GetSlotIndex()));
  }
  // Taken before the player can edit, as the state that SaveTeam compares with.
  checkTeamUnitList = ShownIds();

  const Slot leader = teamEditUnitItemListForAllEdit.at(playerTeamData_->GetLeaderSlot(true));
  leader->SetLeaderMask(!leader->IsEmpty());
}

// Gives the ids by slot index, with 0 for an empty slot: units 7 and 9 in slots 0 and 2 give {7,
// 0, 9, 0, 0}.
TeamSettingPanel::SlotIds TeamSettingPanel::ShownIds() const {
  SlotIds ids{};
  for (const Slot& slot : teamEditUnitItemListForAllEdit) {
    if (!slot->IsEmpty()) ids.at(slot->GetSlotIndex()) = slot->GetUnitData()->UniqueID;
  }
  return ids;
}

TeamSettingPanel::Slot TeamSettingPanel::LeaderSlot() const {
  for (const Slot& slot : teamEditUnitItemListForAllEdit) {
    if (slot->IsLeader()) return slot;
  }
  return {};
}

// No unit finds the first empty slot.
TeamSettingPanel::Slot TeamSettingPanel::SlotHolding(const UnitDataPtr& unit) const {
  for (const Slot& slot : teamEditUnitItemListForAllEdit) {
    if (slot->GetUnitData() == unit) return slot;
  }
  return {};
}

// The selected slot's kind counts as free, because its unit is the one to be replaced: with kind
// 12 selected, 12 is allowed again. Ids that the inventory no longer knows are passed over.
bool TeamSettingPanel::IsKindTaken(int unitId) const {
  const auto isOfKind = [&](const UnitDataPtr& unit) { return unit && unit->UnitId == unitId; };
  if (changeUnitBase_ && isOfKind(changeUnitBase_->GetUnitData())) return false;
  return std::ranges::any_of(checkUnitList, [&](std::int64_t id) {
    return isOfKind(UserInfoManager::Instance().GetMyInventoryUnit(id));
  });
}

void TeamSettingPanel::SelectChangeUnitBase(Slot item) {
  // An edit made while the panel slides out would never be saved.
  if (!IsOpen()) return;

  // The first call only remembers the slot and the second swaps and ends the selection. Passing
  // the same slot twice swaps it with itself, which leaves its unit in place.
  if (changeUnitBase_) {
    Swap(*changeUnitBase_, *item);
    UnSelectChangeUnitBase();
  } else {
    changeUnitBase_ = item;
    TeamUnitSelectViewMode();
  }
}

void TeamSettingPanel::Swap(TeamEditUnitItemForAllEdit& selected,
                            TeamEditUnitItemForAllEdit& other) {
  // The unit and the mark are copied first, because the first SetDirectEquipItem overwrites them
  // and GetUnitData returns a reference to the slot's own field. The lead goes with the unit: if
  // slot 1 leads and trades with slot 3, the leader slot becomes 3.
  const UnitDataPtr selectedUnit = selected.GetUnitData();
  const bool selectedLeads = selected.IsLeader();
  if (other.IsLeader()) {
    playerTeamData_->SetLeaderSlot(selected.GetSlotIndex());
  } else if (selectedLeads) {
    playerTeamData_->SetLeaderSlot(other.GetSlotIndex());
  }
  selected.SetDirectEquipItem(other.GetUnitData(), other.IsLeader());
  other.SetDirectEquipItem(selectedUnit, selectedLeads);
}

void TeamSettingPanel::UnSelectChangeUnitBase() {
  if (changeUnitBase_) changeUnitBase_->UnSelectItem();
  changeUnitBase_ = nullptr;
  DefaultUnitInventoryViewMode();
}

void TeamSettingPanel::OnChangeTeamUnit(Ref<TeamEditInventoryUnitItem> targetitem,
                                        bool bAnimation) {
  if (!IsOpen() || !targetitem->GetUnitData()) return;
  const UnitDataPtr unit =
      UserInfoManager::Instance().GetMyInventoryUnit(targetitem->GetUnitData()->UniqueID);
  if (!unit) return;

  // With nothing selected the first empty slot is taken. A full team has none, and the tap then
  // does nothing.
  if (!changeUnitBase_) changeUnitBase_ = SlotHolding(nullptr);
  // Kept in a local, since UnSelectChangeUnitBase clears the member before the animation needs the
  // slot's position.
  const Slot slot = changeUnitBase_;
  if (!slot) return;
  // A unit already in the team changes places instead of being added twice. With slots 0 and 1
  // filled and none selected, picking slot 0's unit moves it to slot 2 and leaves slot 0 empty.
  if (const Slot holder = SlotHolding(unit)) return SelectChangeUnitBase(holder);

  Replace(*slot, unit, bAnimation);
  UpdateEquipMarks();
  UnSelectChangeUnitBase();
  if (!bAllEditMode) {
    ClosePanel();
  } else if (bAnimation) {
    targetitem->EquipAnimation(foregroundPanel_, slot->Owner().Position());
  }
}

void TeamSettingPanel::Replace(TeamEditUnitItemForAllEdit& slot, const UnitDataPtr& unit,
                               bool bAnimation) {
  // The old id and the leader mark have to be read before SetEmpty. The lead stays with the slot
  // here, so the new unit takes it over.
  if (!slot.IsEmpty()) std::erase(checkUnitList, slot.GetUnitData()->UniqueID);
  const bool wasLeader = slot.IsLeader();
  slot.SetEmpty();
  if (bAnimation) {
    slot.SetItem(unit);
  } else {
    slot.SetDirectEquipItem(unit, false);
  }
  if (wasLeader) slot.SetLeaderMask(true);
  AddCheckedUnit(unit->UniqueID);
}

void TeamSettingPanel::AddCheckedUnit(std::int64_t uniqueId) {
  // Keeps the ids unique, so that the list's size is the number of units, as OnEmptyButtonClick
  // relies on.
  if (std::ranges::count(checkUnitList, uniqueId) > 0) {
    return CLog::Error("check unit invalid uid. same uid");
  }
  checkUnitList.push_back(uniqueId);
}

void TeamSettingPanel::OnEmptyButtonClick() {
  const Slot emptied = changeUnitBase_;
  if (!emptied || emptied->IsEmpty() || checkUnitList.size() < 2) return;

  std::erase(checkUnitList, emptied->GetUnitData()->UniqueID);
  if (emptied->IsLeader()) {
    for (const Slot& slot : teamEditUnitItemListForAllEdit) {
      if (slot != emptied && !slot->IsEmpty()) slot->OnChangeLeader();
    }
  }
  emptied->SetEmpty();
  UpdateEquipMarks();
  UnSelectChangeUnitBase();
}

void TeamSettingPanel::ResetLeaderMark() {
  for (const Slot& slot : teamEditUnitItemListForAllEdit) slot->SetLeaderMask(false);
}

void TeamSettingPanel::SaveTeam() {
  const SlotIds ids = ShownIds();
  // Stores the new state while comparing, so a repeated call sends nothing. The comparison goes
  // slot by slot: {7, 9, 0, 0, 0} and {9, 7, 0, 0, 0} differ, and a swap is therefore sent.
  if (std::exchange(checkTeamUnitList, ids) == ids) return;

  for (int i = 0; i < std::ssize(ids); ++i) playerTeamData_->SetTeamUnit(i, ids[i]);
  if (const Slot leader = LeaderSlot()) playerTeamData_->SetLeaderSlot(leader->GetSlotIndex());

  UserInfoManager& user = UserInfoManager::Instance();
  // Read after the team is written, since the chosen team may be the one just edited.
  if (const TeamDataPtr chosen = user.GetMyTeam()) user.ProfileUnitId = chosen->GetLeaderUnitID();
  TeamEditQueue::Send(TeamEditQueue::RequestFor(*playerTeamData_), false);
}

void TeamSettingPanel::Bind(Binder& bind) {
  BIND_FIELD(inventoryGrid);
  BIND_FIELD(inventoryColPrefab);
  BIND_FIELD(teamEditUnitItemListForAllEdit);
  BIND_FIELD(sortPanel);
  BIND_FIELD(blackmask);
  BIND_FIELD(colliderBox);
  BIND_FIELD(closeButton);
  BIND_FIELD(testBackgroudSprite);
  BIND_FIELD(foregroundPanel_);
  BIND_METHOD(ClosePanel);
}

REGISTER_COMPONENT(TeamSettingPanel);
