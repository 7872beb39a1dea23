// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class MoveableUnit;

// Flies one of the helper's units in from behind the tower, sets it down at the front and vanishes.
class FriendUnitTransporter : public Component {
 public:
  void InitTransporter(Ref<MoveableUnit> targetUnit, float delay);

  void Bind(Binder& bind) override;

 private:
  static constexpr float defaultTargetTime = 2;
  static constexpr float defaultTargetDistance = 20;

  void Update() override;
  Vec3 LandingPoint() const;
  void Land();

  TemplatePtr destroyEffectOb_;
  Ref<MoveableUnit> targetUnit_;
  std::array<Vec3, 4> moveRoute{};
  float curTime = 0;
  float targetTime = 0;
  bool bMoveStart = false;
};
