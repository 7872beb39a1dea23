// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

// Steps the battle's speed through 1, 2 and 3. Raids and the early tutorial have no such button.
class BattleSpeedUpButton : public Component {
 public:
  // Back to 1, once the battle has given the time scale back.
  void ResetSpeed() { ShowSpeed(1); }

  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void OnSpeedUpClick();
  void ShowSpeed(int factor);

  int speedScale = 1;
};
