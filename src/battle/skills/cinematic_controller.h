// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "battle/skills/leader_skill_controller.h"

class Camera;
class ParticleSystem;
class SpriteRenderer;

// The tinted background behind the units while a stat skill lasts. It rides on the main camera, and
// fires the skill as it appears.
class CinematicController : public Component {
 public:
  // The player's side and the opponent's.
  enum class Side { LEFT, RIGHT };
  using CallActiveSkillReference = std::function<void()>;

  // Fades out every background, whichever skill it belongs to.
  static void DeleteCinematic();
  void DestroyAnimation();

  void Bind(Binder& bind) override;

  LeaderSkillController::AnimationType animationType = LeaderSkillController::AnimationType::ATTACK;
  CallActiveSkillReference handlerCallActiveSkill;

 private:
  void OnCreate() override;
  void Start() override;
  void LateUpdate() override;

  void LayOut();
  void Fade(float from, float to);
  void OnFadeOutUpdate(float alpha);

  Ref<SpriteRenderer> background;
  Ref<ParticleSystem> gameObjectParticleSystem;
  Vec2 pixelsToUnits{1};  // 1 divided by the background's size
  float fadeInTime = 0.25f;

  Ref<Camera> mainCamera;
  Vec2 laidOutFor_{0};  // the size of the camera's view
  Vec3 playerTowerPos{0};
  float maxAlpha = 1;
  bool leaving_ = false;
};
