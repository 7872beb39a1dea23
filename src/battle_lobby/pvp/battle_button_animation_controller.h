// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "platform/engine/component.h"

class UISpriteAnimation;

// The sparks on the friend battle's start button. It is enabled while an opponent is chosen.
class BattleButtonAnimationController : public Component {
 public:
  void OnClick();

  void Bind(Binder& bind) override;

 private:
  std::vector<Ref<SceneObject>> startActiveObjectList;
  std::vector<Ref<UISpriteAnimation>> startAnimationActiveList;
};
