// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class UIProgressBar;
class UITexture;
struct LeaderSkillInfo;

// Shows the leader skill's charge, and fires the skill on a tap once that is full.
class LeaderSkillButton : public Component {
 public:
  // None shows the empty button.
  void SetLeaderSkill(const LeaderSkillInfo* info);

  void Bind(Binder& bind) override;

 private:
  void Update() override;
  void ShowCharge(float rate);
  void OnClick();

  Ref<UITexture> iconTexture;
  Ref<SceneObject> readyEffect;
  const LeaderSkillInfo* leaderSkillInfo_ = nullptr;
  Ref<UIProgressBar> coolTimeSlider;
  Ref<SceneObject> blackmask;
  Ref<SceneObject> empty;
};
