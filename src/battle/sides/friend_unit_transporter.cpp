// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/sides/friend_unit_transporter.h"

#include <glm/geometric.hpp>

#include "battle/prefabs/pools.h"
#include "battle/units/moveable_unit.h"
#include "battle/units/unit_manager.h"
#include "framework/catalogue/unit_info_for_battle.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/game_time.h"
#include "platform/engine/template.h"
#include "platform/tween/tween_path.h"

namespace {

// Carries one helper unit along a four-point path from its own tower to the front. InitTransporter
// makes the unit a child of this object, lays the route and starts a delay; once that has run out,
// Update moves the object along the route frame by frame. The end of the route follows the battle,
// and Land hands the unit to the pool's object before the transporter is destroyed.
constexpr Vec3 kStartFromTower{-10, 7.5f, 0};
constexpr float kLandingEffectSeconds = 1;

}  // namespace

void FriendUnitTransporter::InitTransporter(Ref<MoveableUnit> targetUnit, float delay) {
  if (!targetUnit) {
    CLog::Error("FriendUnitTransporter InitTransporter, null object");
    Owner().Destroy();
    return;
  }
  targetUnit_ = targetUnit;
  targetUnit->SetState(Unit::UNIT_LOGIC_STATE::IDLE_REPEAT);
  targetUnit->Owner().SetParent(Owner());
  targetUnit->Owner().SetLocalPosition(Vec3(0));

  Vec3 start = targetUnit->GetTeamManager()->GetTowerUnit()->GetPosition() + kStartFromTower;
  start.z = 0;  // the plane that units stand on
  Owner().SetPosition(start);
  const Vec3 landing = LandingPoint();
  const Vec3 way = landing - start;
  // The factors scale the way per axis: the second point lies 40% along x but only 20% along y.
  moveRoute = {start + way * Vec3(0, 0.05f, 0), start + way * Vec3(0.4f, 0.2f, 0),
               start + way * Vec3(0.65f, 0.8f, 0), landing};
  Owner().SetPosition(moveRoute.front());
  curTime = 0;
  // A way of 20 units takes 2 seconds, so 30 take 3. The time stays fixed even when the landing
  // point moves later.
  targetTime = glm::length(way) / defaultTargetDistance * defaultTargetTime;
  CallAfter(delay, "StartFlight", [this] { bMoveStart = true; });
}

// Where the enemy's front is in the unit's range, but never ahead of the own front.
Vec3 FriendUnitTransporter::LandingPoint() const {
  UnitManager& team = *targetUnit_->GetTeamManager();
  const Vec3 tower = team.GetTowerUnit()->GetPosition();
  const Vec3 front = team.GetClosestUnit()->GetPosition();
  const auto range = static_cast<float>(targetUnit_->GetUnitInfo()->attack_range);
  Vec3 inRange = team.Opponents().GetClosestUnit()->GetPosition();
  // Coming from the left, with the tower at x 0, the own front at 12 and the enemy's at 20, a
  // range of 10 lands at 10. A range of 5 gives 15, beyond the own front, so 12 is used.
  inRange.x += inRange.x > Owner().Position().x ? -range : range;
  return glm::distance(inRange, tower) < glm::distance(front, tower) ? inRange : front;
}

void FriendUnitTransporter::Update() {
  if (!bMoveStart) return;
  // A unit that has died on the way is back in its pool, and perhaps in another life already.
  if (!targetUnit_ || targetUnit_->Owner().Parent() != &Owner()) return Owner().Destroy();
  curTime += Time::Delta();
  moveRoute.back() = LandingPoint();
  if (curTime < targetTime) {
    PutOnPath(Owner(), moveRoute, curTime / targetTime);
  } else {
    Land();
  }
}

void FriendUnitTransporter::Land() {
  targetUnit_->Owner().SetParentInPlace(UnitPool().Owner());
  // A unit that died in flight must not be set walking.
  if (!targetUnit_->IsDie()) targetUnit_->SetState(Unit::UNIT_LOGIC_STATE::MOVE);
  InstantiateAt(destroyEffectOb_, Owner().LocalPosition())->DestroyAfter(kLandingEffectSeconds);
  Owner().Destroy();
}

void FriendUnitTransporter::Bind(Binder& bind) {
  BIND_FIELD(destroyEffectOb_);
}

REGISTER_COMPONENT(FriendUnitTransporter);
