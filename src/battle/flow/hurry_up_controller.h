// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class Animator;
class SpriteRenderer;

// The messenger who flies across the lane, stops in the middle of the view to call out a warning,
// and in the last phase leaves a red overlay on the interface.
class HurryUpController : public Component {
 public:
  static constexpr int kLastPhase = 3;

  void InitHurryUp(Vec3 from, Vec3 to, int num_appereance);
  static void RemoveRedAlert();

  void Bind(Binder& bind) override;

 private:
  void Update() override;
  void Alert();
  void PlaySound();
  void InvokeKarasuMove();
  void OnCompleteKarasumove() { Owner().Destroy(); }

  Ref<SceneObject> redAlert;
  Ref<Animator> animator;
  Vec3 targetPosition{0};
  bool bAlert = false;
  Ref<SceneObject> alertTextObject;
  int num_appereace_ = 1;
  std::vector<SpritePtr> sprite_appereance;
  Ref<SpriteRenderer> textSpriteRender;
};
