// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "battle/missiles/missile.h"

// A missile that is lobbed, and tips over as it flies.
class CurveMissile : public Missile {
 public:
  void Bind(Binder& bind) override;

 private:
  void InitMissilType() override;
  void FollowTarget() override;
  void Steer() override;

  Vec3 LandingPoint() const;

  float trajectoryHeight = 0;  // of a shot at full range
  float middlePointPositionPercentage = 0.5f;
  float increaseFromAngle = 1.25f;
  float increaseToAngle = 0.75f;
  float fromAngle = 0;
  float toAngle = 0;
};
