// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/skills/action_vorde_controller.h"

#include "battle/effects/unit_sound_player.h"
#include "battle/skills/skill_animation_controller.h"
#include "battle/skills/supa_vorde_effect_controller.h"
#include "battle/units/unit_manager.h"
#include "framework/services/sound_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"

// Stages one leader skill's cinematic: Start pauses the game, calls Mirror for a caster on the
// enemy's side and plays the animation with its sounds, while InstantiateCinematicPrefab brings in
// the hero. The caster must be set before Start, which reads its side.
void ActionVordeController::Start() {
  SkillAnimationController::PauseGame();
  if (!caster->IsPlayerSide()) Mirror();
  targetAnimator->Play("cinematic_action_vorde");
  UnitSoundPlayer::LeaderSkillPlay(static_cast<int>(Define::LeaderSkillType::ACTIVE_ACTION_VORDE));
  SoundManager::Instance().PlayEffect(SoundManager::ACTION_VORDE_START);
}

void ActionVordeController::InstantiateCinematicPrefab() {
  // The hero gets its caster and damage rate from this controller right after it is created.
  const auto hero = Instantiate(actionVorde)->Get<supaVordeEffectController>();
  hero->caster = caster;
  hero->explosionDamagePerMaxHp = damageActionVordeDamageRate;
}

void ActionVordeController::Bind(Binder& bind) {
  // Without this call the base class would not bind its own fields.
  CinematicDialogController::Bind(bind);
  BIND_FIELD(actionVorde);
}

REGISTER_COMPONENT(ActionVordeController);
