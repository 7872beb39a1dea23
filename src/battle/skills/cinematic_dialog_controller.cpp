// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/skills/cinematic_dialog_controller.h"

#include "battle/skills/skill_animation_controller.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/render/animation/animator.h"
#include "platform/ui/ui_texture.h"

// Pauses the battle while a cut-in shows, then resumes it and passes the skill on. InitReferences
// stores the type and the callback, which have to be there before AnimationComplete runs. From
// there the callback is either called directly or handed to a new background that calls it in its
// own Start.
void CinematicDialogController::Start() {
  SkillAnimationController::PauseGame();
}

void CinematicDialogController::InitReferences(LeaderSkillController::AnimationType type,
                                               CallActiveSkill callActiveSkill,
                                               CinematicController::Side side,
                                               const LeaderSkillInfo& lsinfo) {
  animationType = type;
  handlerCallActiveSkill = std::move(callActiveSkill);
  if (side == CinematicController::Side::RIGHT) Mirror();
}

void CinematicDialogController::Mirror() {
  // The negative x scale turns over everything below this object, the title included, so the title
  // is flipped once more to read normally.
  Owner().SetLocalScale(Owner().LocalScale() * Vec3(-1, 1, 1));
  if (textTexture) textTexture->flipX = true;
}

void CinematicDialogController::AnimationComplete() {
  // The clip's end and a tap can both arrive here; the flag keeps the skill from firing twice.
  if (std::exchange(completed_, true)) return;
  SkillAnimationController::ResumeGame();
  Owner().Destroy();
  InstantiateCinematicPrefab();
}

void CinematicDialogController::InstantiateCinematicPrefab() {
  if (animationType == LeaderSkillController::AnimationType::ACTIVE_ONLY) {
    return handlerCallActiveSkill();
  }
  const auto background = Instantiate(cinematicPrefab)->Get<CinematicController>();
  background->animationType = animationType;
  // A copy, since this dialog is gone by the time the background starts.
  background->handlerCallActiveSkill = handlerCallActiveSkill;
}

void CinematicDialogController::Bind(Binder& bind) {
  BIND_OPTIONAL(textTexture);
  BIND_FIELD(targetAnimator);
  BIND_METHOD(AnimationComplete);
}
