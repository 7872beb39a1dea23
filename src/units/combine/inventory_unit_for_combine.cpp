// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/combine/inventory_unit_for_combine.h"

#include "framework/catalogue/unit_info_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "network/shared/string_message.h"
#include "pieces/character_icon_helper.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "units/combine/combine_unit_container.h"
#include "units/combine/combine_unit_main_panel.h"
#include "units/combine/combine_unit_scene_manager.h"
#include "units/detail/unit_info_panel.h"

namespace {

// Keeps a card's units in two lists, those it stands for and those now lying in slots, and the
// number on the card is the difference. A tap or a drag picks the first unit not yet in a slot and
// hands it to the container or to the slot under the finger. The slots report back through
// CheckCombineUnit, UnSelectCombineUnit and RemoveUnit, which keep both lists and the display in
// step.
CombineUnitContainer& Slots() {
  return *CombineUnitSceneManager::Instance().combineUnitContainer;
}

}  // namespace

void InventoryUnitForCombine::InitInventoryUnit(UnitDataPtr unit, bool bEquip) {
  unitDataList = {unit};
  unitData = std::move(unit);
  ShowUnit(*Owner().FindChild("Contents"), *backgroundSprite);
  lvLabel->SetText(FormatText("Lv.{0}", unitData->Level));
  equipedMark->SetActive(bEquip);
  unitCountSet->SetActive(false);
}

// The list needs at least one unit, since at(0) throws on an empty one. The shared set-up makes a
// card of one unit, and the whole stack then replaces that list.
void InventoryUnitForCombine::InitInventoryUnit(std::vector<UnitDataPtr> list) {
  InitInventoryUnit(list.at(0), false);
  unitDataList = std::move(list);
  iconhelper->SetProfileTexture(unitData->UnitId);
  unitCountSet->SetActive(unitDataList.size() > 1);
  ShowPlacement();
}

UnitDataPtr InventoryUnitForCombine::GetUnitDataMain() const {
  if (!unitDataList.empty()) return unitDataList.front();
  CLog::Error("unitDataList is null.");
  return nullptr;
}

UnitDataPtr InventoryUnitForCombine::GetCombineAbleUnitData() const {
  for (const UnitDataPtr& unit : unitDataList) {
    if (std::ranges::count(unitCombineCheckedList, unit) == 0) return unit;
  }
  CLog::Error("combine data is null, maybe all checkd.");
  return nullptr;
}

void InventoryUnitForCombine::CheckCombineUnit(const UnitDataPtr& unit) {
  unitCombineCheckedList.push_back(unit);
  ShowPlacement();
}

void InventoryUnitForCombine::UnSelectCombineUnit(const UnitDataPtr& unit) {
  std::erase(unitCombineCheckedList, unit);
  ShowPlacement();
}

void InventoryUnitForCombine::RemoveUnit(const UnitDataPtr& unit) {
  std::erase(unitDataList, unit);
  // The unit leaves both lists before the count is shown. With three units and one of them in a
  // slot, the card reads 2 before and after that one is used up.
  UnSelectCombineUnit(unit);
  if (unitDataList.empty()) Owner().Destroy();
}

void InventoryUnitForCombine::ShowPlacement() {
  // Checked units must also be in unitDataList, each once, or this unsigned difference would wrap
  // round to a huge number.
  const size_t left = unitDataList.size() - unitCombineCheckedList.size();
  unitCountSet->FindChild("Label")->Get<UILabel>()->SetText(std::to_string(left));
  selectFrame_->SetActive(!unitCombineCheckedList.empty());
}

bool InventoryUnitForCombine::AcceptChoice() const {
  // The mark set by InitInventoryUnit doubles as the record that the unit is in a team.
  if (!UnitEtcInfoMaster::IsSpecialUnit(unitData->UnitId)) return !equipedMark->IsActiveSelf();
  TellUnselectable();
  return false;
}

void InventoryUnitForCombine::OnClick() {
  bPress = false;
  // The release of a long press is no choice.
  if (AreDetailsOpen() || !AcceptChoice()) return;
  const bool placed = Slots().SetCombineUnit(this, GetCombineAbleUnitData());
  // When nothing was placed, a card of one unit takes that unit back out of its slot. A stack does
  // not, as the tap does not say which unit is meant.
  if (!placed && unitDataList.size() == 1) Slots().UnCheckedCombineUnit(unitData);
}

void InventoryUnitForCombine::OnLongPress() {
  OpenUnitDetails(unitData, nullptr, nullptr, CombineUnitSceneManager::Instance().mainPanel);
}

void InventoryUnitForCombine::Lift() {
  bPress = false;
  if (!IsLiftingDrag() || AreDetailsOpen()) return;
  if (AcceptChoice() && GetCombineAbleUnitData()) TeamUnitCard::Lift();
}

void InventoryUnitForCombine::OnLifted() {
  for (const Ref<SceneObject>& mark : ondragDisableObjectList) mark->SetActive(false);
}

void InventoryUnitForCombine::OnReleased(Ref<SceneObject> surface) {
  // The slot must be tied to the card in the list, which keeps the record of checked units, and
  // not to the one being dragged.
  const Ref<InventoryUnitForCombine> card = Original().As<InventoryUnitForCombine>();
  const UnitDataPtr unit = card->GetCombineAbleUnitData();
  if (!unit) return;
  if (Slots().IsCombineTargetLevelMax(unit->UnitId)) {
    // A long press may have opened the details meanwhile; the notice would cover them.
    if (!AreDetailsOpen()) {
      DialogManager::Instance().AddDialog("DefaultOk", Define::StringMessage::MAX_UNIT_LEVEL);
    }
    return;
  }
  const Ref<CombineUnitItem> slot = surface ? surface->Get<CombineUnitItem>() : nullptr;
  if (!slot) return;
  // The slot first gives back what it holds, so that the earlier card does not go on counting that
  // unit as placed.
  slot->SetEmpty();
  slot->SetCombineUnit(card, unit);
}

void InventoryUnitForCombine::Bind(Binder& bind) {
  TeamUnitCard::Bind(bind);
  BIND_FIELD(backgroundSprite);
  BIND_FIELD(unitCountSet);
  BIND_FIELD(equipedMark);
  BIND_FIELD(ondragDisableObjectList);
  BIND_METHOD(OnClick);
  BIND_METHOD(OnPress);
}

REGISTER_COMPONENT(InventoryUnitForCombine);
