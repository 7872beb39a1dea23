// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "battle/skills/cinematic_controller.h"
#include "platform/engine/asset.h"

class Animator;
class UITexture;
struct LeaderSkillInfo;

// A leader skill's cut-in. It holds the battle until its clip ends or the player taps.
class CinematicDialogController : public Component {
 public:
  using CallActiveSkill = std::function<void()>;

  virtual void InitReferences(LeaderSkillController::AnimationType type,
                              CallActiveSkill callActiveSkill, CinematicController::Side side,
                              const LeaderSkillInfo& lsinfo);
  // Resumes the battle and lets the skill go on, once.
  void AnimationComplete();

  void Bind(Binder& bind) override;

 protected:
  // Shows the background, which fires the skill; or fires a skill that has none.
  virtual void InstantiateCinematicPrefab();
  // The opponent's cut-in comes from the other side, with its title still readable.
  void Mirror();

  TemplatePtr cinematicPrefab;
  LeaderSkillController::AnimationType animationType = LeaderSkillController::AnimationType::NONE;
  Ref<UITexture> textTexture;
  Ref<Animator> targetAnimator;

 private:
  void Start() override;

  CallActiveSkill handlerCallActiveSkill;
  bool completed_ = false;
};
