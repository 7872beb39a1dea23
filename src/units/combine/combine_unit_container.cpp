// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/combine/combine_unit_container.h"

#include "framework/catalogue/unit_info_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/shared/string_message.h"
#include "pieces/character_icon_helper.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_sprite.h"
#include "units/combine/combine_target.h"
#include "units/combine/combine_unit_main_panel.h"
#include "units/combine/combine_unit_scene_manager.h"
#include "units/combine/inventory_unit_for_combine.h"
#include "units/panels/rarity_frames.h"

namespace {

// Manages the slots that hold the materials of a combine. The container puts a unit from the
// inventory into the first free slot, unless the materials already chosen reach the target's level
// cap, and adds up experience and price. Each slot remembers its unit and the inventory item it
// came from, and tells that item and the main panel when it changes. Totals are worked out from
// the slots on each call, so there is no sum to keep in step. A target must be set before
// materials are added.
constexpr int kPricePerLevel = 100;

bool IsCopyOfTarget(const UnitDataPtr& unit) {
  return unit->UnitId == CombineTarget()->UnitId;
}

}  // namespace

void CombineUnitItem::SetCombineUnit(Ref<InventoryUnitForCombine> item, UnitDataPtr unit) {
  inventoryItem = item;
  combineTargetUnit = std::move(unit);
  item->CheckCombineUnit(combineTargetUnit);
  ShowMaterial();
}

void CombineUnitItem::SetEmpty() {
  // An empty slot has nothing to release, so UnCheckAll refreshes the panel only for the slots
  // that were filled.
  if (!combineTargetUnit) return;
  // The item is told while the unit is still known; both pointers are cleared afterwards.
  if (inventoryItem) inventoryItem->UnSelectCombineUnit(combineTargetUnit);
  inventoryItem = nullptr;
  combineTargetUnit = nullptr;
  ShowMaterial();
}

void CombineUnitItem::CombineDestroy() {
  // Must come before SetEmpty, which forgets the item and the unit.
  if (inventoryItem) inventoryItem->RemoveUnit(combineTargetUnit);
  SetEmpty();
}

void CombineUnitItem::ShowMaterial() {
  SceneObject& front = *Owner().FindChild("front");
  front.SetActive(combineTargetUnit != nullptr);
  Owner().FindChild("dragTip")->SetActive(!combineTargetUnit);
  if (combineTargetUnit) {
    const int rare = combineTargetUnit->GetUnitInfo()->rare;
    iconHelper->SetProfileTexture(combineTargetUnit->UnitId);
    SetRarityFrame(*Get<UISprite>(), "51_unit_frame_{0}_back", rare, FrameRule::A);
    SetRarityFrame(*front.Get<UISprite>(), "51_unit_frame_{0}_front", rare, FrameRule::A);
  } else {
    iconHelper->SetEmpty();
    Get<UISprite>()->SetSpriteName("51_unit_frame_0");
  }
  // Comes last, after combineTargetUnit has changed, so that the panel is refreshed with the
  // slot's new content in place.
  CombineUnitSceneManager::Instance().mainPanel->UpdateCombineStatusInfo();
}

void CombineUnitItem::Bind(Binder& bind) {
  BIND_FIELD(iconHelper);
  BIND_METHOD(OnClick);
}

std::vector<UnitDataPtr> CombineUnitContainer::GetCombineUnitDataList() const {
  std::vector<UnitDataPtr> materials;
  for (const Ref<CombineUnitItem>& slot : combineUnitList) {
    if (slot->GetUnitData()) materials.push_back(slot->GetUnitData());
  }
  // Copies of the target move to the front and the rest keep their slot order: for target 7, units
  // 3, 7, 4, 7 become 7, 7, 3, 4.
  std::ranges::stable_partition(materials, IsCopyOfTarget);
  return materials;
}

int CombineUnitContainer::GetCombineUnitExpAll() const {
  const int rate = CombineUnitSceneManager::Instance().GetCombineEventRate();
  int exp = 0;
  for (const UnitDataPtr& material : GetCombineUnitDataList()) {
    exp += UnitInfoManager::Instance().GetCompositionExp(material, rate);
  }
  return exp;
}

int CombineUnitContainer::GetCombinePriceAll() const {
  int levels = 0;
  for (const UnitDataPtr& material : GetCombineUnitDataList()) levels += material->Level;
  // Materials at levels 5, 12 and 3 add up to 20 levels and cost 2000.
  return levels * kPricePerLevel;
}

int CombineUnitContainer::GetContainSpecialComposeUnitCount() const {
  return static_cast<int>(std::ranges::count_if(GetCombineUnitDataList(), IsCopyOfTarget));
}

// Tells whether the materials already in the slots bring the target to its cap. A candidate that
// is a copy raises the cap but adds no experience to the sum. If the chosen materials reach level
// 40 and the cap is 40, an ordinary unit is refused, while a copy that lifts the cap to 45 is let
// in.
bool CombineUnitContainer::IsCombineTargetLevelMax(int unitId) const {
  const PlayerUnitData& target = *CombineTarget();
  const int copies = GetContainSpecialComposeUnitCount() + (unitId == target.UnitId ? 1 : 0);
  const int level = UnitInfoManager::Instance().GetUnitLevel(target.Exp + GetCombineUnitExpAll());
  return level >= CombineTargetCap(copies);
}

Ref<CombineUnitItem> CombineUnitContainer::SlotOf(const UnitDataPtr& unit) const {
  for (const Ref<CombineUnitItem>& slot : combineUnitList) {
    // Compared by UniqueID, because several copies of a unit share one UnitId.
    if (slot->GetUnitData() && slot->GetUnitData()->UniqueID == unit->UniqueID) return slot;
  }
  return nullptr;
}

bool CombineUnitContainer::SetCombineUnit(Ref<InventoryUnitForCombine> item,
                                          const UnitDataPtr& unit) {
  if (!unit) return false;
  // A unit already in a slot counts as placed. Testing this before the cap keeps it from being
  // refused with the dialog.
  if (SlotOf(unit)) return true;
  if (IsCombineTargetLevelMax(unit->UnitId)) {
    DialogManager::Instance().AddDialog("DefaultOk", Define::StringMessage::MAX_UNIT_LEVEL);
    return false;
  }
  const auto free =
      std::ranges::find_if(combineUnitList, [](const auto& slot) { return !slot->GetUnitData(); });
  // With all slots taken the unit is refused without a dialog.
  if (free == combineUnitList.end()) return false;
  (*free)->SetCombineUnit(item, unit);
  return true;
}

void CombineUnitContainer::UnCheckedCombineUnit(const UnitDataPtr& unit) {
  // Does nothing for a unit that is in no slot.
  if (const Ref<CombineUnitItem> slot = SlotOf(unit)) slot->SetEmpty();
}

void CombineUnitContainer::UnCheckAll() {
  for (const Ref<CombineUnitItem>& slot : combineUnitList) slot->SetEmpty();
}

void CombineUnitContainer::RemoveCombineUnit(const UnitDataPtr& unit) {
  if (const Ref<CombineUnitItem> slot = SlotOf(unit)) slot->CombineDestroy();
}

void CombineUnitContainer::RemoveUnownedUnits() {
  // The loop runs over a separate list, so slots can be emptied on the way without disturbing it.
  for (const UnitDataPtr& unit : GetCombineUnitDataList()) {
    if (!UserInfoManager::Instance().GetMyInventoryUnit(unit->UniqueID)) RemoveCombineUnit(unit);
  }
}

void CombineUnitContainer::Bind(Binder& bind) {
  BIND_FIELD(combineUnitList);
}

REGISTER_COMPONENT(CombineUnitItem);
REGISTER_COMPONENT(CombineUnitContainer);
