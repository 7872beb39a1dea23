// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/gacha/gacha_result_unit_detail_panel.h"

#include "framework/catalogue/unit_info_for_battle.h"
#include "framework/core/zeto_util.h"
#include "framework/services/sound_manager.h"
#include "network/shared/template_text.h"
#include "pieces/character_icon_helper.h"
#include "pieces/rare_grade_object.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_tween.h"

namespace {

// Shows the card of one drawn unit. ShowPanel restarts the object with the sparks its rarity
// earns, fades it in, has SetUnitData fill in the figures and plays a sound to match.
constexpr float kFadeSeconds = 0.5f;
// A rating of 3 fills 0.6 of the bar, and 5 fills it.
constexpr float kBarPerRating = 0.2f;
constexpr int kLeastRarityWithFanfare = 4;

}  // namespace

void GachaResultUnitDetailPanel::ShowPanel(const UnitInfo& info) {
  const bool isRare = info.rare >= kLeastRarityWithFanfare;
  // Coming on afresh replays the entrance and the sparks for each card.
  Owner().SetActive(false);
  // Both are set while the card is off, so they start together with it. The two tests are
  // independent: the top rarity lights both as long as it is 4 or more.
  fanfare_->SetActive(isRare);
  grandFanfare_->SetActive(info.rare == TemplateText::UNIT_RARE_MAX);
  Owner().SetActive(true);
  PlayTween<TweenAlpha>(Owner(), 0, 1, kFadeSeconds);
  SetUnitData(info);
  SoundManager::Instance().PlayEffect(isRare ? SoundManager::SUCCESS_BIG : SoundManager::SUCCESS);
}

void GachaResultUnitDetailPanel::SetUnitData(const UnitInfo& info) {
  UnitInfoForBattle stats(info);
  // Prepares the local stats for level 1 before health, attack and sigen are read from them; type,
  // rarity and the two speeds come straight from info.
  stats.SetUserData(1, 0, 1);
  name->SetText(stats.name);
  hp->SetText(std::to_string(stats.currentLvHp));
  attack->SetText(std::to_string(stats.GetAttackPower()));
  sigen->SetText(std::to_string(stats.GetSigen()));
  type->SetSpriteName(ZetoUtil::GetUnitTypeBIGSpriteName(info.type));
  iconHelper->SetTexture(info.unit_id);
  rareOb->InitGrade(info.rare);
  attackspeed->SetValue(static_cast<float>(info.attack_speed_per_sec) * kBarPerRating);
  movespeed->SetValue(static_cast<float>(info.move_speed_ui) * kBarPerRating);
}

void GachaResultUnitDetailPanel::Bind(Binder& bind) {
  BIND_FIELD(iconHelper);
  BIND_FIELD(name);
  BIND_FIELD(hp);
  BIND_FIELD(attack);
  BIND_FIELD(sigen);
  BIND_FIELD(type);
  BIND_FIELD(attackspeed);
  BIND_FIELD(movespeed);
  BIND_FIELD(rareOb);
  BIND_FIELD(fanfare_);
  BIND_FIELD(grandFanfare_);
}

REGISTER_COMPONENT(GachaResultUnitDetailPanel);
