// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "battle/missiles/missile.h"

// A missile that flies in a straight line.
class DirectMissile : public Missile {
 public:
  // These fall at their target's feet.
  bool IsMeteorMissile() const;

  void Bind(Binder& bind) override;

 private:
  void InitMissilType() override;
  void FollowTarget() override;

  Vec3 AimPoint() const;
  float CalculateAngle(float direction, Vec3 destPosition) const;
  void CheckEffect23();

  bool allowMissilRotation = false;
};
