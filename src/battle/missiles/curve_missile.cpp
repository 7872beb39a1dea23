// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/missiles/curve_missile.h"

#include "battle/missiles/angles.h"
#include "battle/units/unit.h"
#include "platform/engine/binder.h"

// Lobs a missile over three points: the start, a raised middle and the landing point.
// InitMissilType fixes them and the two angles at launch; during the flight FollowTarget moves
// only the last point, and Steer blends the angles by timeAnimation_.
void CurveMissile::InitMissilType() {
  Owner().SetRotation(0);
  const Vec3 start = Owner().Position();
  Vec3 top = Mix(start, targetUnit_->GetPosition(), Clamp01(middlePointPositionPercentage));
  // Nearer shots fly flatter: a height of 4 at half the range lifts the middle by 2. Beyond full
  // range the clamp keeps it at 4.
  top.y += trajectoryHeight * Clamp01(RelativeDistance());
  const Vec3 end = LandingPoint();
  path_ = {start, top, end};

  const float side = direction_ > 0 ? 1 : -1;
  fromAngle = side * DegreesBetween({side, 0}, top - start) * increaseFromAngle;
  toAngle = -side * DegreesBetween({side, 0}, end - top) * increaseToAngle;
}

void CurveMissile::FollowTarget() {
  path_.back() = LandingPoint();
}

void CurveMissile::Steer() {
  // The remainder lies within -180 to 180, so the turn takes the short way: from 170 to -170 it is
  // 20, not -340.
  const float shortestTurn = std::remainder(toAngle - fromAngle, 360.0f);
  Owner().SetRotation(fromAngle + shortestTurn * Clamp01(timeAnimation_));
}

Vec3 CurveMissile::LandingPoint() const {
  const Vec2 offset = off_position_attack * Vec2(targetUnit_->direction, 1);
  return targetUnit_->GetPosition() - Vec3(offset, 0);
}

void CurveMissile::Bind(Binder& bind) {
  Missile::Bind(bind);
  BIND_FIELD(trajectoryHeight);
  BIND_FIELD(middlePointPositionPercentage);
  BIND_FIELD(increaseFromAngle);
  BIND_FIELD(increaseToAngle);
}

REGISTER_COMPONENT(CurveMissile);
