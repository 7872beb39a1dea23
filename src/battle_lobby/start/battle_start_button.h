// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "battle_lobby/start/flourishing_button.h"
#include "platform/engine/asset.h"

class UITexture;

// The battle lobby's start button, and the flourish with which it sends the team off.
class BattleStartButton : public FlourishingButton {
 public:
  void OnClick() override;
  void StartAnimation();

  void Bind(Binder& bind) override;

 private:
  void Start() override;

  Ref<UIPanel> TeamEditlPanel;
  std::vector<PicturePtr> eventTexture;
  std::vector<Ref<UITexture>> buttonUiTexture;
};
