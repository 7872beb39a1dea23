// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/team/team_edit_inventory_unit_item.h"

#include "framework/catalogue/unit_info_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "network/shared/string_message.h"
#include "platform/engine/game_time.h"
#include "platform/text/format.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_toggle.h"
#include "platform/ui/ui_tween.h"
#include "units/detail/unit_info_panel.h"
#include "units/team/team_edit_unit_item_for_all_edit.h"
#include "units/team/team_setting_panel.h"

namespace {

// Runs one unit card in the team panel's strip and turns taps, presses and drags into calls on
// that panel. A tap comes through OnClick and a drop through OnReleased, and both end in
// OnCheckBoxClick, which either refuses the unit or hands it to OnChangeTeamUnit.
// InitUnitScrollItem supplies the panel and the unit, and the input handlers do nothing while
// there is no unit. EquipSetting and UnEquipSetting record whether the unit is in the team, which
// also decides whether the card can be lifted.
constexpr double kSecondsBetweenTaps = 1;
constexpr float kFlightSeconds = 0.3f;
constexpr float kFlightFadeDelay = 0.2f;
constexpr float kFlightFadeSeconds = 0.2f;
// Longer than the flight, which ends at 0.3 seconds, and the fade, which ends at 0.2 + 0.2 = 0.4,
// so the copy is gone from sight before it is destroyed.
constexpr float kFlyingCopySeconds = 1;

// The last accepted tap on any item.
struct LastTap {
  // Empty until the first tap, which is therefore not held back.
  std::optional<double> clickTermTimer_;
};

// None for a key that the game does not know.
std::optional<std::string> StatusText(const UnitInfoForBattle& stats,
                                      InventoryOrder::INVENTORY_SORT_TYPE key) {
  using enum InventoryOrder::INVENTORY_SORT_TYPE;
  switch (key) {
    case ATTACK_POWER:
      return FormatText("ATK:{0:N0}", stats.GetAttackPower());
    case HP:
      return FormatText("HP:{0:N0}", stats.currentLvHp);
    case SIGEN:
      return std::to_string(stats.GetSigen());
    case RARE:
    case RECENT:
    case LEVEL:
      // Empty text is not the same as none: ShowStatus writes it, which clears what an earlier key
      // left on the label.
      return "";
  }
  return std::nullopt;
}

}  // namespace

void TeamEditInventoryUnitItem::InitUnitScrollItem(std::string name,
                                                   Ref<TeamSettingPanel> parentPanel,
                                                   UnitDataPtr data) {
  parentPanel_ = parentPanel;
  unitData = std::move(data);
  Owner().SetName(std::move(name));
  ShowUnit(Contents(), *backgroundSprite);
  // The second label copies the first, so this has to follow ShowUnit.
  if (lvLabelclone) lvLabelclone->SetText(lvLabel->Text());

  newMark->SetActive(TakeNewMark());
}

void TeamEditInventoryUnitItem::EquipSetting() {
  bEquipUnit = true;
  SelectAbleSetting(false, kInTeamText);
}

void TeamEditInventoryUnitItem::UnEquipSetting() {
  bEquipUnit = false;
  SelectAbleSetting(true, kInTeamText);
}

void TeamEditInventoryUnitItem::SelectAbleSetting(bool bEnable, std::string_view spritename) {
  // Only enabling touches the alpha. Disabling darkens the card with the mask and leaves the alpha
  // as it was.
  if (bEnable) Contents().Get<UIWidget>()->SetAlpha(1);
  Owner().FindChild("blackmask")->SetActive(!bEnable);
  dontSelectTextSprite_->Owner().SetActive(!bEnable);
  dontSelectTextSprite_->SetSpriteName(spritename);
  // Comes after the sprite name, so that the size is taken from the new sprite.
  dontSelectTextSprite_->MakePixelPerfect();
}

void TeamEditInventoryUnitItem::ShowStatus(InventoryOrder::INVENTORY_SORT_TYPE sortType) {
  if (const auto text = StatusText(*unitData->GetUnitInfo(), sortType)) statusLabel->SetText(*text);
}

void TeamEditInventoryUnitItem::ResetItem() {
  if (checkBox) checkBox->SetValue(false);
}

bool TeamEditInventoryUnitItem::IsSpecial() const {
  return UnitEtcInfoMaster::IsSpecialUnit(unitData->UnitId);
}

void TeamEditInventoryUnitItem::OnClick() {
  std::optional<double>& last = PerRun<LastTap>().clickTermTimer_;
  // After a tap at 10.0 seconds, one at 10.6 is ignored and does not restart the wait, so one at
  // 11.0 is accepted.
  if (!unitData || (last && Time::Now() - *last < kSecondsBetweenTaps)) return;
  last = Time::Now();
  OnCheckBoxClick(true);
  bPress = false;
}

// The order of the checks picks the message. The unique id is tested before the kind, so a unit
// that is itself checked is reported as used, even if its kind counts as taken too.
void TeamEditInventoryUnitItem::OnCheckBoxClick(bool bAnimation) {
  if (!parentPanel_ || !unitData) return;

  if (IsSpecial()) {
    TellUnselectable();
  } else if (std::ranges::count(parentPanel_->GetCheckedUnitList(), unitData->UniqueID) > 0) {
    Refuse(Define::StringMessage::ALREADY_USED_CHARACTER);
  } else if (parentPanel_->IsKindTaken(unitData->UnitId)) {
    Refuse(Define::StringMessage::DUPLICATION_CHARACTER);
  } else {
    parentPanel_->OnChangeTeamUnit(this, bAnimation);
  }
}

void TeamEditInventoryUnitItem::Refuse(std::string_view message) {
  DialogManager::Instance().AddDialog("DefaultOk", message, {}, Dialog::BLACK_MASK);
  parentPanel_->UnSelectChangeUnitBase();
}

void TeamEditInventoryUnitItem::OnPress(bool pressed) {
  if (unitData) TrackPress(pressed);
}

void TeamEditInventoryUnitItem::OnCharacterClick() {
  if (!parentPanel_ || !unitData) return;
  // The panel saves the team before the details open. They get the panel instead of the slot and
  // the team that a lobby slot passes.
  parentPanel_->SaveTeam();
  OpenUnitDetails(unitData, nullptr, nullptr, parentPanel_);
}

void TeamEditInventoryUnitItem::Lift() {
  if (!unitData || !IsLiftingDrag()) return;
  // A special unit cannot be dragged, but the player is told so only while no details are open.
  if (IsSpecial() && !AreDetailsOpen()) return TellUnselectable();
  bPress = false;
  // A unit already in the team stays in place, though its press has been ended above like any
  // other.
  if (!bEquipUnit) TeamUnitCard::Lift();
}

void TeamEditInventoryUnitItem::OnReleased(Ref<SceneObject> surface) {
  const Ref<TeamEditUnitItemForAllEdit> slot = TeamEditUnitItemForAllEdit::At(surface);
  if (!slot) return;
  // A drop acts as two taps: the slot beneath is chosen first, then the unit is picked for it. The
  // pick runs on the original card and without the flight, as the player has already carried the
  // unit there.
  slot->OnCharacterClick();
  Original().As<TeamEditInventoryUnitItem>()->OnCheckBoxClick(false);
}

void TeamEditInventoryUnitItem::EquipAnimation(Ref<SceneObject> parent, Vec3 to) {
  const Ref<SceneObject> copy = CopyLook(Contents(), parent);
  // The copy has a new parent, so it is moved to this card's position before the flight starts
  // from there.
  copy->SetPosition(Owner().Position());
  PlayTween<TweenAlpha>(*copy, 1, 0, kFlightFadeSeconds)->delay = kFlightFadeDelay;
  TweenOptions flight;
  flight.time = kFlightSeconds;
  Tween::MoveTo(*copy, to, flight);
  copy->DestroyAfter(kFlyingCopySeconds);
}

void TeamEditInventoryUnitItem::Bind(Binder& bind) {
  TeamUnitCard::Bind(bind);
  BIND_FIELD(newMark);
  // These two may be absent from a template, which is why their uses test for null.
  BIND_OPTIONAL(lvLabelclone);
  BIND_OPTIONAL(checkBox);
  BIND_FIELD(backgroundSprite);
  BIND_FIELD(statusLabel);
  BIND_FIELD(dontSelectTextSprite_);
  BIND_METHOD(OnClick);
  BIND_METHOD(OnPress);
  BIND_METHOD(OnCharacterClick);
}

REGISTER_COMPONENT(TeamEditInventoryUnitItem);
