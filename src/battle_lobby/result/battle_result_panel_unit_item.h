// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class CharacterIconHelper;
class ExperienceProgressBar;
class UILabel;
class UISpriteAnimation;

// One team member on the result screen, with the experience that it gains.
class BattleResultPanelUnitItem : public Component {
 public:
  // Fills the bar from what the owned unit has now up to the new total.
  void InitData(std::int64_t uid, int exp);
  void SkipAnimation();
  void Bind(Binder& bind) override;

 private:
  void OnLevelUpCallback(int level);
  void ShowLevel(int level);

  Ref<CharacterIconHelper> iconHelper_;
  Ref<ExperienceProgressBar> expBar_;
  Ref<UILabel> lvLabel;
  Ref<SceneObject> lvUpEffectSprite;
  Ref<UISpriteAnimation> lvUpEffectSpriteAnimation;
};
