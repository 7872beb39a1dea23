// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class UICenterOnChild;

// A drum of the numbers from 1 up, from which the player picks how many levels to buy. Its object
// is active while it is open.
class LevelDrumRoll : public Component {
 public:
  void Open(int highest, int chosen, std::function<void(int)> onChoose);
  void CloseDrumRoll() { Owner().SetActive(false); }
  void Bind(Binder& bind) override;

 private:
  void AddNumber();
  void ScrollLevelCount(Ref<SceneObject> number);
  void SelectLevelCount(Ref<SceneObject> number);

  TemplatePtr numberPrefab;
  Ref<UICenterOnChild> levelCountCenterOnChild;  // on the grid of the numbers
  std::function<void(int)> onChoose_;
};
