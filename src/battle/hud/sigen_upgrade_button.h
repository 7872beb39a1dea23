// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class UIButton;
class UILabel;

// Shows the resource's level and the price of the next, and buys that on a tap.
class SigenUpgradeButton : public Component {
 public:
  // After every upgrade, whoever has bought it.
  void UpgradeProcess();

  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void Update() override;
  void Setting();
  void OnClick();

  Ref<UILabel> uilabel;
  Ref<UIButton> uibutton;
  bool bSettingComplete = false;
  Ref<SceneObject> upgradeAbleAnimation;
  Ref<SceneObject> pushAnimation;
  Ref<SceneObject> defaultSigenIcon;
  Ref<UILabel> lvLabel;
};
