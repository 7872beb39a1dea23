// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/team/team_edit_player_unit_item.h"

#include "framework/core/zeto_util.h"
#include "framework/services/sound_manager.h"
#include "pieces/character_icon_helper.h"
#include "pieces/rare_grade_object.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_sprite_animation.h"
#include "units/detail/unit_info_panel.h"
#include "units/panels/rarity_frames.h"
#include "units/panels/unit_figure.h"
#include "units/team/team_edit_player_team_item.h"
#include "units/team/team_edit_scene_manager.h"

namespace {

// Draws one slot of a team page and passes changes of it to the page. InitPlayerUnit builds the
// slot and notes the unit it started with, ChangeUnit swaps the unit later, and both turn to
// SetEmptyItem when there is none. Emptying is more than a display matter, as it makes the page
// write its slots into the team. The page stores which slot leads, so a slot asks it and redraws
// its mark when told to.
constexpr int kFirstGoldRarity = 5;

float Share(int value, int full) {
  // A maximum of 0 gives an empty bar instead of a division by zero; 150 of 600 gives 0.25.
  return full > 0 ? static_cast<float>(value) / static_cast<float>(full) : 0;
}

}  // namespace

void TeamEditPlayerUnitItem::InitPlayerUnit(int slotIndex, Ref<TeamEditPlayerTeamItem> team,
                                            UnitDataPtr data) {
  mySlotIndex = slotIndex;
  // SetEmptyItem reports to the team, so the link must be in place before the check below.
  teamItem = team;
  unitdata_ = std::move(data);
  if (!unitdata_) return SetEmptyItem();

  leaderBox->SetActive(team->GetTeamData()->GetLeaderSlot(true) == mySlotIndex);
  // ChangeUnit leaves this number alone, so IsChanged keeps comparing with the unit the slot was
  // built with.
  originalUnitUniqueId = unitdata_->UniqueID;
  // Rarity 5 and up gets the white captions here, 4 the normal ones.
  ShowUnit(unitdata_->GetUnitInfo()->rare >= kFirstGoldRarity);
  RequestFigure();
}

void TeamEditPlayerUnitItem::ChangeUnit(UnitDataPtr data) {
  unitdata_ = std::move(data);
  if (!unitdata_) return SetEmptyItem();

  ShowUnit(false);
  iconHelper->SetTexture(unitdata_->UnitId);
  RequestFigure();
  // The mark needs a unit to be shown, so a leading slot that was empty has to get it back now.
  teamItem->UpdateLeader();
}

void TeamEditPlayerUnitItem::ShowUnit(bool whiteCaptions) {
  const UnitInfoForBattle& stats = *unitdata_->GetUnitInfo();
  emptyTipLabel->SetActive(false);
  // A lock switches this whole object off, which ShowUnitParts does not undo.
  typeObject->SetActive(true);
  ShowUnitParts(true);
  gradeObject->InitGrade(stats.rare);
  levelLabel->SetText(FormatText("Lv.{0}", unitdata_->Level));
  SetRarityFrame(*charaBoxSprite, Define::Constants::TEAM_EDIT_CHARA_BOX_FORMAT, stats.rare,
                 FrameRule::A);
  SetCaptions(whiteCaptions);
  ShowStats(stats);
}

void TeamEditPlayerUnitItem::ShowUnitParts(bool shown) {
  infoButton->SetActive(shown);
  statsObject->SetActive(shown);
  iconHelper->Owner().SetActive(shown);
  costLabel_->Owner().SetActive(shown);
  typeStaticSprite->Owner().SetActive(shown);
  costStaticSprite->Owner().SetActive(shown);
  typeObject->FindChild("Sprite")->SetActive(shown);
}

void TeamEditPlayerUnitItem::ShowStats(const UnitInfoForBattle& stats) {
  atkLabel_->SetText(std::to_string(stats.GetAttackPower()));
  hpLabel_->SetText(std::to_string(stats.currentLvHp));
  costLabel_->SetText(std::to_string(stats.GetSigen()));
  attackGuageSprite->fillAmount = Share(stats.GetAttackPower(), stats.attack_power);
  hpGuageSprite->fillAmount = Share(stats.currentLvHp, stats.hp);
  typeObject->FindChild("Sprite")->Get<UISprite>()->SetSpriteName(
      ZetoUtil::GetUnitTypeSpriteName(stats.type));
}

void TeamEditPlayerUnitItem::SetCaptions(bool white) {
  typeStaticSprite->SetSpriteName(white ? "info_text_type_white" : "info_text_type");
  costStaticSprite->SetSpriteName(white ? "info_text_cost_white" : "info_text_cost");
}

void TeamEditPlayerUnitItem::SetEmptyItem() {
  // A lock arrives here with the unit still set, and the page reads this field when it copies the
  // slots into the team.
  unitdata_ = nullptr;
  unitFigure->Clear();
  ShowUnitParts(false);
  LeaderReset();
  gradeObject->InitGrade(0);
  levelLabel->SetText("");
  charaBoxSprite->SetSpriteName(FormatText(Define::Constants::TEAM_EDIT_CHARA_BOX_FORMAT, 0));
  SetCaptions(false);
  hpGuageSprite->fillAmount = 0;
  attackGuageSprite->fillAmount = 0;

  if (!teamItem) return;
  // The leader number does not move when its slot is emptied; ShowLeaderMark just hides the mark
  // without a unit.
  teamItem->UpdateLeader();
  teamItem->ApplyChangedTeamData();
}

void TeamEditPlayerUnitItem::SetLockObject(bool bLock) {
  lockSprite->SetActive(bLock);
  // Unlocking hides the lock and leaves the slot empty, for the lock has dropped the unit.
  if (!bLock) return;
  SetEmptyItem();
  emptyTipLabel->SetActive(false);
  typeObject->SetActive(false);
}

// TeamEditPlayerTeamItem::ShowTeam passes false, so a whole team can be filled in without the
// sound and effect of a player's choice.
void TeamEditPlayerUnitItem::SetLeader(bool bEffect) {
  teamItem->SetLeaderIndex(mySlotIndex);
  if (!bEffect) return;
  leaderEffectSprite->Owner().SetActive(true);
  leaderEffectSprite->Restart();
  SoundManager::Instance().PlayEffect(SoundManager::LEADER_SETTING);
}

void TeamEditPlayerUnitItem::OnChangeLeader() {
  SetLeader(true);
}

bool TeamEditPlayerUnitItem::IsLeader() const {
  return mySlotIndex == teamItem->GetLeaderCurrentLeaderIndex();
}

void TeamEditPlayerUnitItem::OnUnitInfoClick() {
  if (!unitdata_) return CLog::Warning("unit is null");
  OpenUnitDetails(unitdata_, this, teamItem->GetTeamData(), nullptr);
}

void TeamEditPlayerUnitItem::OnPress() {
  TeamEditSceneManager::Instance().currentSelectPlayerUnitItem = this;
}

// The picture only stands in for the figure.
void TeamEditPlayerUnitItem::RequestFigure() {
  // The callback holds the icon itself, so it does not reach through this item when it runs.
  unitFigure->Show(unitdata_, [icon = iconHelper] { icon->SetEmpty(); });
}

void TeamEditPlayerUnitItem::OnClick() {
  unitFigure->PlayNextAnimation();
}

void TeamEditPlayerUnitItem::Bind(Binder& bind) {
  BIND_FIELD(infoButton);
  BIND_FIELD(levelLabel);
  BIND_FIELD(gradeObject);
  BIND_FIELD(charaBoxSprite);
  BIND_FIELD(leaderEffectSprite);
  BIND_FIELD(iconHelper);
  BIND_FIELD(unitFigure);
  BIND_FIELD(atkLabel_);
  BIND_FIELD(hpLabel_);
  BIND_FIELD(costLabel_);
  BIND_FIELD(leaderBox);
  BIND_FIELD(lockSprite);
  BIND_FIELD(typeObject);
  BIND_FIELD(emptyTipLabel);
  BIND_FIELD(statsObject);
  BIND_FIELD(typeStaticSprite);
  BIND_FIELD(costStaticSprite);
  BIND_FIELD(hpGuageSprite);
  BIND_FIELD(attackGuageSprite);
  BIND_METHOD(OnClick);
  BIND_METHOD(OnPress);
  BIND_METHOD(OnUnitInfoClick);
}

REGISTER_COMPONENT(TeamEditPlayerUnitItem);
