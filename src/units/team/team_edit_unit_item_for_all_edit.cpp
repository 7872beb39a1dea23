// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/team/team_edit_unit_item_for_all_edit.h"

#include "framework/services/sound_manager.h"
#include "pieces/character_icon_helper.h"
#include "pieces/rare_grade_object.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_tween.h"
#include "units/detail/unit_info_panel.h"
#include "units/panels/rarity_frames.h"
#include "units/team/team_setting_panel.h"

namespace {

// Runs one slot card of the team editor, from equipping and emptying to leader choice and
// dragging. Changes go straight into teamData_. SetItem and SetEmpty animate a unit that leaves
// with a short-lived copy, while SetDirectEquipItem shows the result at once. The parent panel
// holds the selection: a tap reports the card there, and a drop on another card is carried out as
// a tap on the dragged card followed by one on its target. InitItem has to come first, as it
// supplies the team and the panel.
constexpr float kEquipWaitSeconds = 0.25f;
constexpr float kRemovalFadeSeconds = 0.3f;
constexpr float kRemovalFallSeconds = 0.5f;
// Longer than the fade of 0.3 and the fall of 0.5 seconds, so the timed removal cuts neither
// short.
constexpr float kRemovalSeconds = 1;
constexpr Vec2 kRemovalFall{0, -100};
constexpr char kEquipWaitCall[] = "EndEquipWait";
constexpr char kEmptySelect[] = "empty_select";

}  // namespace

// Searches upwards, so a drop on a part of a card finds the card; without a surface the result is
// null.
Ref<TeamEditUnitItemForAllEdit> TeamEditUnitItemForAllEdit::At(const Ref<SceneObject>& surface) {
  return surface ? surface->GetInParents<TeamEditUnitItemForAllEdit>() : nullptr;
}

void TeamEditUnitItemForAllEdit::InitItem(Ref<TeamSettingPanel> parentPanel, TeamDataPtr teamData) {
  // Cleared so that the next SetItem does not animate a unit from the earlier team.
  unitData = nullptr;
  teamData_ = std::move(teamData);
  parentPanel_ = parentPanel;
  Container().SetActive(true);
  UnSelectItem();
  SetLeaderMask(false);
}

void TeamEditUnitItemForAllEdit::SetItem(UnitDataPtr data) {
  if (!data) return SetEmpty();

  teamData_->SetTeamUnit(slotindex, data->UniqueID);
  // The fading copy shows the old unit on the new one's board.
  ShowBoard(*backgroundFrame_, data->GetUnitInfo()->rare);
  if (unitData) PlayRemoval();
  Show(std::move(data));
  SetLeaderMask(teamData_->GetLeaderSlot(false) == slotindex);
  // Presses are ignored for the next 0.25 seconds, until EndEquipWait.
  bWaitEquipAnimation = true;
  CallAfter(kEquipWaitSeconds, kEquipWaitCall, [this] { EndEquipWait(); });
}

void TeamEditUnitItemForAllEdit::SetDirectEquipItem(UnitDataPtr data, bool bLeader) {
  if (!data) {
    // With the unit cleared first, SetEmpty skips the removal animation.
    unitData = nullptr;
    return SetEmpty();
  }

  teamData_->SetTeamUnit(slotindex, data->UniqueID);
  if (bLeader) teamData_->SetLeaderSlot(slotindex);
  Show(std::move(data));
  SetLeaderMask(teamData_->GetLeaderSlot(true) == slotindex);
  EndEquipWait();
}

void TeamEditUnitItemForAllEdit::Show(UnitDataPtr data) {
  unitData = std::move(data);
  ShowUnit(Container(), *backgroundFrame_);
  UnSelectItem();
  SetInfoButtonSprite("info_bt");
  Container().FindChild("infoButton")->SetActive(true);
}

void TeamEditUnitItemForAllEdit::EndEquipWait() {
  bWaitEquipAnimation = false;
  // The slot may have been emptied during the wait, and it must then stay invisible.
  Container().Get<UIWidget>()->SetAlpha(IsEmpty() ? 0 : 1);
}

void TeamEditUnitItemForAllEdit::SetEmpty() {
  // The copy has to be made while the old look is still there, so this precedes the clearing
  // below. A copy that is still around prevents a second one.
  if (unitData && !cloneForAnimation_) PlayRemoval();
  teamData_->SetTeamUnitEmplty(slotindex);
  unitData = nullptr;

  iconhelper->Owner().SetActive(false);
  rareGradeOb->Owner().SetActive(false);
  lvLabel->SetText("");
  UnSelectItem();
  SetLeaderMask(false);
  Container().Get<UIWidget>()->SetAlpha(0);
  // Unseen, it would still take the taps meant for the slot.
  Container().FindChild("infoButton")->SetActive(false);
  Owner().FindChild("Empty")->SetActive(true);
  SetRarityFrame(*backgroundFrame_, Define::Constants::WAKU_FORMAT, 1, FrameRule::A);
}

void TeamEditUnitItemForAllEdit::PlayRemoval() {
  cloneForAnimation_ = CopyLook(Container(), Owner());
  PlayTween<TweenAlpha>(*cloneForAnimation_, 1, 0, kRemovalFadeSeconds);
  PlayTween<TweenPosition>(*cloneForAnimation_, Vec2(0), kRemovalFall, kRemovalFallSeconds);
  cloneForAnimation_->DestroyAfter(kRemovalSeconds);
}

// Passing true also makes this slot the team's leader, while false hides the mark and leaves the
// team as it is.
void TeamEditUnitItemForAllEdit::SetLeaderMask(bool bLeader) {
  leaderMark_->SetActive(bLeader);
  if (bLeader) teamData_->SetLeaderSlot(slotindex);
}

void TeamEditUnitItemForAllEdit::OnChangeLeader() {
  parentPanel_->ResetLeaderMark();
  SetLeaderMask(true);
  leaderMark_->Get<TweenScale>()->Restart();
  SoundManager::Instance().PlayEffect(SoundManager::LEADER_SETTING);
}

void TeamEditUnitItemForAllEdit::SetInfoButtonSprite(std::string_view name) {
  Container().FindChild("infoButton")->Get<UIButton>()->SetNormalSprite(name);
}

void TeamEditUnitItemForAllEdit::SelectItem() {
  selectFrame_->SetActive(true);
  SetInfoButtonSprite("info_bt_ef");
  Owner().FindChild(kEmptySelect)->SetActive(IsEmpty());
}

void TeamEditUnitItemForAllEdit::UnSelectItem() {
  selectFrame_->SetActive(false);
  Owner().FindChild(kEmptySelect)->SetActive(false);
}

void TeamEditUnitItemForAllEdit::UnSelectItemForNotifyParentPanel() {
  parentPanel_->UnSelectChangeUnitBase();
  UnSelectItem();
}

void TeamEditUnitItemForAllEdit::OnCharacterClick() {
  if (!parentPanel_ || IsAnimating()) return;
  SelectItem();
  parentPanel_->SelectChangeUnitBase(this);
}

void TeamEditUnitItemForAllEdit::OnInfoButtonClick() {
  if (IsEmpty()) return;
  parentPanel_->SaveTeam();
  OpenUnitDetails(unitData, this, teamData_, nullptr);
}

void TeamEditUnitItemForAllEdit::OnPress(bool pressed) {
  if (bWaitEquipAnimation) return;
  // A leftover copy is dropped at once rather than after its full second.
  if (pressed && cloneForAnimation_) cloneForAnimation_->DestroyImmediately();
  TrackPress(pressed);
}

void TeamEditUnitItemForAllEdit::OnLongPress() {
  if (!AreDetailsOpen()) OnInfoButtonClick();
}

void TeamEditUnitItemForAllEdit::Lift() {
  bPress = false;
  // A standing selection blocks the lift, since the drop would begin with a tap on this card on
  // top of that selection.
  if (IsEmpty() || parentPanel_->GetCurrentChangeUnitBase() || IsAnimating()) return;
  TeamUnitCard::Lift();
  // The dragged copy stands in for the content until DropOn shows it again.
  Container().SetActive(false);
}

void TeamEditUnitItemForAllEdit::OnLifted() {
  // This runs on the dragged copy, which takes its unit from the card it was lifted from;
  // OnReleased likewise passes the drop back to that card.
  unitData = Original().As<TeamEditUnitItemForAllEdit>()->unitData;
  SelectItem();
}

void TeamEditUnitItemForAllEdit::OnReleased(Ref<SceneObject> surface) {
  Original().As<TeamEditUnitItemForAllEdit>()->DropOn(surface);
}

void TeamEditUnitItemForAllEdit::DropOn(const Ref<SceneObject>& surface) {
  // Must come before the return below, or the lifted card would stay hidden.
  Container().SetActive(true);
  if (AreDetailsOpen()) return;

  // Makes this card the panel's selection, which both branches below build on.
  OnCharacterClick();
  if (const Ref<TeamEditUnitItemForAllEdit> target = At(surface)) {
    target->OnCharacterClick();
  } else {
    UnEquipItemForDragging();
  }
  UnSelectItemForNotifyParentPanel();
}

void TeamEditUnitItemForAllEdit::UnEquipItemForDragging() {
  parentPanel_->OnEmptyButtonClick();
}

void TeamEditUnitItemForAllEdit::Bind(Binder& bind) {
  TeamUnitCard::Bind(bind);
  BIND_FIELD(slotindex);
  BIND_FIELD(leaderMark_);
  BIND_FIELD(backgroundFrame_);
  BIND_METHOD(OnPress);
  BIND_METHOD(OnCharacterClick);
  BIND_METHOD(OnInfoButtonClick);
  // A second bound name for the tap handler, beside OnCharacterClick.
  bind.Method("OnClick", this, &TeamEditUnitItemForAllEdit::OnCharacterClick);
}

REGISTER_COMPONENT(TeamEditUnitItemForAllEdit);
