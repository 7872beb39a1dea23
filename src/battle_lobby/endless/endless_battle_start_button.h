// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "battle_lobby/start/flourishing_button.h"

// The endless lobby's start button, and its flourish.
class EndlessBattleStartButton : public FlourishingButton {
 public:
  void OnClick() override;
  void StartAnimation();

  void Bind(Binder& bind) override;

 private:
  std::vector<Ref<SceneObject>> disableObject;
};
