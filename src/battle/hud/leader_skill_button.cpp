// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/hud/leader_skill_button.h"

#include "battle/flow/game_manager.h"
#include "battle/hud/hud_helpers.h"
#include "battle/sides/player_controller.h"
#include "framework/catalogue/skill_masters.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_texture.h"

// Mirrors the leader skill's charge and fires the skill on a tap. SetLeaderSkill chooses between
// the loaded and the empty look; from then on Update reads the cool-down rate from the player
// controller and hands it to ShowCharge, which drives the mask, the slider and the ready effect.
// Without a skill Update never reaches ShowCharge, so SetLeaderSkill has to hide the slider
// itself.
void LeaderSkillButton::SetLeaderSkill(const LeaderSkillInfo* info) {
  leaderSkillInfo_ = info;
  iconTexture->Owner().SetActive(info != nullptr);
  Get<UIButton>()->SetInteractable(info != nullptr);
  empty->SetActive(info == nullptr);
  coolTimeSlider->Owner().SetActive(false);
  if (info) iconTexture->picture = LeaderSkillIcon::GetIcon(static_cast<int>(info->type_));
}

void LeaderSkillButton::Update() {
  if (leaderSkillInfo_) ShowCharge(PlayerController::Instance().GetLeaderSkillCoolTimeRate());
}

void LeaderSkillButton::ShowCharge(float rate) {
  const bool charging = rate < 1;
  // The mask still holds the state of the previous call here, so the sound plays once, on the
  // change from charging to full. Setting the mask first would silence it.
  if (!charging && blackmask->IsActiveSelf()) hud::Play(SoundManager::LEADER_SKILL_READY);
  blackmask->SetActive(charging);
  readyEffect->SetActive(!charging);
  coolTimeSlider->Owner().SetActive(charging);
  coolTimeSlider->SetValue(rate);
}

void LeaderSkillButton::OnClick() {
  PlayerController& player = PlayerController::Instance();
  if (!leaderSkillInfo_ || !GameManager::Instance().IsGamePlaying()) return;
  // A tap during the charge ends here, without a sound.
  if (player.GetLeaderSkillCoolTimeRate() < 1) return;
  hud::Play(SoundManager::DEFAULT_TAB);
  player.ActiveLeaderSkill();
  ShowCharge(hud::kJustUsed);
}

void LeaderSkillButton::Bind(Binder& bind) {
  BIND_FIELD(iconTexture);
  BIND_FIELD(readyEffect);
  BIND_FIELD(coolTimeSlider);
  BIND_FIELD(blackmask);
  BIND_FIELD(empty);
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(LeaderSkillButton);
