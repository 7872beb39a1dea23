// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/collection/collection_unit_item.h"

#include "framework/catalogue/unit_info_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "network/shared/define.h"
#include "pieces/character_icon_helper.h"
#include "pieces/rare_grade_object.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"
#include "units/detail/unit_info_panel.h"
#include "units/panels/rarity_frames.h"

namespace {

// Draws a unit in two sizes, at full colour once obtained and darkened until then. The large item
// is told by its caller whether the unit was obtained and keeps that with the id, so that a click
// can choose between an owned copy and a sample. The small item asks the profile itself and has no
// click of its own.
Color Tint(bool obtained) {
  return obtained ? Color::White() : Color{0.5f, 0.5f, 0.5f, 1};
}

// Runs through the whole inventory without stopping early, so among several copies the last one in
// the list's order wins. Null when there is none.
UnitDataPtr LastOwnedCopy(int unitId) {
  UnitDataPtr last;
  for (const auto& [uniqueId, unit] : UserInfoManager::Instance().GetAllUnitList()) {
    if (unit->UnitId == unitId) last = unit;
  }
  return last;
}

}  // namespace

void CollectionUnitItem::InitItem(int unitId, bool bInventory) {
  ownedUnit_ = bInventory;
  unitId_ = unitId;
  Owner().SetName(fmt::format("Unit{}", unitId));
  const auto unit = UnitInfoManager::Instance().GetUnitInfo(unitId);
  nameLabel_->SetText(unit->name);
  iconHelper_->SetBodyTexture(unitId);
  iconHelper_->Widget().color = Tint(ownedUnit_);
  rareGradeOb_->InitGrade(unit->rare);
  SetRarityFrame(*charaBox_, Define::Constants::SMALL_CHARA_BOX_FORMAT, unit->rare, FrameRule::B);
}

// A unit that the player has parted with still counts as obtained, but has no copy to show.
void CollectionUnitItem::OnUnitClick() {
  // The inventory is searched only for an obtained unit. Both a unit never obtained and one
  // without a copy left end up at the sample below.
  if (const UnitDataPtr owned = ownedUnit_ ? LastOwnedCopy(unitId_) : nullptr) {
    return OpenUnitDetails(owned, nullptr, nullptr);
  }
  // Made for this one view from the unit's id and fixed values; it is not put into the inventory
  // here.
  const auto sample = std::make_shared<PlayerUnitData>(0, unitId_, 0, 1, 0);
  UnitInfoPanel::Open()->SetUnitData(nullptr, nullptr, sample, false, nullptr, nullptr, false);
}

void CollectionUnitItem::Bind(Binder& bind) {
  BIND_FIELD(nameLabel_);
  BIND_FIELD(iconHelper_);
  BIND_FIELD(rareGradeOb_);
  BIND_FIELD(charaBox_);
  BIND_METHOD(OnUnitClick);
}

void CollectionUnitItemSmall::InitItem(int unitId) {
  const bool obtained = UserInfoManager::Instance().CheckUnitCollection(unitId);
  unitTexture_->picture = UnitPhoto::GetProfilePhoto(unitId);
  unitTexture_->color = Tint(obtained);
  // Found by name, so the prefab needs a child called exactly "getmark".
  Owner().FindChild("getmark")->SetActive(obtained);
}

void CollectionUnitItemSmall::Bind(Binder& bind) {
  BIND_FIELD(unitTexture_);
}

REGISTER_COMPONENT(CollectionUnitItem);
REGISTER_COMPONENT(CollectionUnitItemSmall);
