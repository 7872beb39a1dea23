// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/skills/tornado_object.h"

#include "battle/prefabs/pools.h"
#include "battle/stage/camera_controller.h"
#include "battle/units/moveable_unit.h"
#include "battle/units/unit_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/scene.h"
#include "platform/tween/tween.h"

namespace {

// Carries a team along with a whirlwind. InitTornado halts the living units and starts a delayed
// move from one end to the other; meanwhile Update drags along the units that the whirlwind has
// passed, and OnCompelteTornado releases them and gives the object back to its pool.
// isTornadoActive on the opposing team is set in InitTornado and cleared in OnDisable.
constexpr float kGatherSeconds = 1.5f;
constexpr float kTravelSeconds = 1.5f;

}  // namespace

void TornadoObject::InitTornado(Ref<UnitManager> enemyTeam, Vec3 from, Vec3 to) {
  enemyTeam_ = enemyTeam;
  caster_ = enemyTeam->Opponents();
  caster_->isTornadoActive = true;
  direction = to.x > from.x ? 1 : -1;

  Owner().SetPosition(from);
  Tween::MoveTo(
      Owner(), to,
      {.time = kTravelSeconds, .delay = kGatherSeconds, .ease = "linear", .onComplete = [this] {
         OnCompelteTornado();
       }});
  for (const Ref<MoveableUnit>& unit : enemyTeam->GetMoveableUnitList()) {
    if (unit->IsDie()) continue;
    unit->StopAttackScript();
    unit->ForceState(Unit::UNIT_LOGIC_STATE::IDLE);
    unit->unitController_->PauseTornado();
  }
  Scene::FindFirst<CameraController>()->FocusStageAll(nullptr);
}

void TornadoObject::Update() {
  if (!enemyTeam_) return;
  const float x = Owner().Position().x;
  for (const Ref<MoveableUnit>& unit : enemyTeam_->GetMoveableUnitList()) {
    const Vec3 position = unit->GetPosition();
    // Multiplying by direction makes the test work both ways. Moving right at x 5, a unit at 3 is
    // pulled to 5 while one at 8 waits its turn.
    if ((x - position.x) * direction > 0) unit->Owner().SetPosition(Vec2(x, position.y));
  }
}

void TornadoObject::OnCompelteTornado() {
  // Units that were spawned meanwhile are held too.
  for (const Ref<MoveableUnit>& unit : enemyTeam_->GetMoveableUnitList()) {
    if (unit->tempPause) unit->unitController_->ResumeTornado();
  }
  OtherPool().Despawn(Owner());
  Scene::FindFirst<CameraController>()->FocusStageAllRevert(nullptr);
}

void TornadoObject::OnDisable() {
  // caster_ is null if the object is disabled before its first InitTornado.
  if (caster_) caster_->isTornadoActive = false;
}

REGISTER_COMPONENT(TornadoObject);
