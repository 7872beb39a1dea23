// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/shared/define_enums.h"
#include "platform/engine/component.h"

class Animator;

// The stat icon that a leader skill puts over a unit.
class IconAnimationController : public Component {
 public:
  // Plays the clip that is named like the skill's type.
  void PlayAnimation();
  // Turns the text back on the enemy's units, which are mirrored.
  void SetTextMessages();

  // One icon over each spawn button.
  static void CreateCoolTimeIcon();
  static void DeleteCoolTimeIcon();

  void Bind(Binder& bind) override;

  Define::LeaderSkillType leaderSkill = Define::LeaderSkillType::MAX_COUNT;

 private:
  Ref<SceneObject> text;
  Ref<Animator> animator;
};
