// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/missiles/direct_missile.h"

#include "battle/missiles/angles.h"
#include "battle/units/unit.h"
#include "platform/engine/binder.h"
#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"

namespace {

// Flies a missile along a straight path of two points. InitMissilType colours it, aims it and
// optionally turns it; AimPoint picks the height from the hit position and the missile's id.
// FollowTarget then keeps the end's x on the target during the flight, while its y stays as aimed.
constexpr std::array kMeteorIds{3, 17, 40};
constexpr int kTwoColourId = 23;
constexpr Color kOddShotColor = Color::Rgb(0x00ff00);
constexpr Color kEvenShotColor = Color::Rgb(0xff97de);
constexpr int kMostShotsCounted = 10000;

struct TwoColourShots {
  int numShot = 0;
};

}  // namespace

bool DirectMissile::IsMeteorMissile() const {
  return std::ranges::count(kMeteorIds, missileId) > 0;
}

void DirectMissile::InitMissilType() {
  CheckEffect23();
  path_ = {Owner().Position(), AimPoint()};
  FollowTarget();
  if (allowMissilRotation)
    Owner().SetRotation(CalculateAngle(direction_, targetUnit_->GetPosition()));
}

Vec3 DirectMissile::AimPoint() const {
  if (hitPosition_ == HitPosition::BODY_DOWN || IsMeteorMissile())
    return targetUnit_->GetPosition();
  // The target's centre is used only if it has this descendant; otherwise the shot stays level.
  const bool hasCenter = bool(targetUnit_->Owner().FindDescendant("centerAnimation"));
  if (hitPosition_ == HitPosition::BODY_CENTER && hasCenter) return targetUnit_->GetCenter();
  // A level shot; FollowTarget sets its x.
  return Owner().Position();
}

void DirectMissile::FollowTarget() {
  // The offset is taken off along the flight: for a target at x 10 and an offset of 0.5, a shot to
  // the right ends at 9.5 and one to the left at 10.5.
  path_.back().x = targetUnit_->GetPosition().x - off_position_attack.x * direction_;
}

// The sprite points to the right, and is mirrored when it flies to the left.
float DirectMissile::CalculateAngle(float direction, Vec3 destPosition) const {
  // Measured from straight up, a level target gives 90 - 90 = 0 and one straight below 180 - 90 =
  // 90. That becomes -90 for a shot to the right and 90 for one to the left.
  const float belowLevel = DegreesBetween({0, 1}, destPosition - Owner().Position()) - 90;
  return direction > 0 ? -belowLevel : belowLevel;
}

void DirectMissile::CheckEffect23() {
  if (missileId != kTwoColourId) return;

  // The counter lives outside the missile, so the colours alternate from shot to shot: the first
  // is odd, the second even.
  int& numShot = PerRun<TwoColourShots>().numShot;
  ++numShot;
  colorParticleSystem = numShot % 2 == 1 ? kOddShotColor : kEvenShotColor;
  // The colour is also kept in colorParticleSystem, which ShowEffectPrefab passes on as the tint
  // of the effects.
  Figure()->Get<SpriteRenderer>()->color = colorParticleSystem;
  if (numShot > kMostShotsCounted) numShot = 0;
}

void DirectMissile::Bind(Binder& bind) {
  Missile::Bind(bind);
  BIND_FIELD(allowMissilRotation);
}

REGISTER_COMPONENT(DirectMissile);
