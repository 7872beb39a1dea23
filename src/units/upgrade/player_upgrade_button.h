// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/shared/define_enums.h"
#include "platform/engine/component.h"

class UILabel;
class UpgradeSceneMainPanel;

// Shows and sells one of the player's upgrades. Beside it stand "wait", "max_mark",
// "currentValueLabel" and "status" with its "before" and "after".
class PlayerUpgradeButton : public Component {
 public:
  void UpdateItem();
  void OnClick();
  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void Update() override;
  void OnDialog(const std::string& buttonname);
  void ShowValues(bool atMax);
  void ShowLock(bool atMax);
  int UpgradeLevel() const;
  int ValueAt(int level) const;
  SceneObject& Sibling(std::string_view path) const { return *Owner().Parent()->FindChild(path); }

  Define::PlayerUpgradeType type_{};
  Ref<UILabel> lvLabel_;
  Ref<UILabel> priceLabel_;
  Ref<UpgradeSceneMainPanel> parentPanel_;
  Ref<SceneObject> lockObject;  // takes the taps while it shows
  Ref<UILabel> levelUlockTipLabel_;
  Ref<SceneObject> BuyBtn;
  Ref<SceneObject> InactiveBtn;

  int currentLevel_ = 0;  // as last drawn
  bool bItemSetting = false;
};
