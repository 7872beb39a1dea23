// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/skills/supa_vorde_effect_controller.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "battle/effects/effect_base.h"
#include "battle/units/unit_manager.h"
#include "framework/catalogue/unit_info_for_battle.h"
#include "framework/core/zeto_util.h"
#include "framework/services/sound_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/engine/random.h"
#include "platform/render/sprite_renderer.h"

namespace {

// Moves a hero onto the lane, sweeps his beam from the ground before him to the opponents' tower
// and hurts the opposing units. Start needs caster to be set; it works out the direction and the
// tower, places him in AnimateCharacter and triggers the shot. The methods bound in Bind then
// drive the rest: StartAnimation lets Update move the beam, CallShowExplosion starts the damage
// and the explosions as two separate tasks, and CleanMemory removes him.
constexpr float kNearTower = 4;
constexpr float kNearTowerY = -1;
constexpr int kNearTowerOrder = 4;
constexpr float kFootSink = 0.1f;

constexpr float kBeamGap = 2;
constexpr float kBeamThickness = 0.8f;

constexpr float kDamageDelay = 0.25f;
constexpr float kExplosionsPerUnit = 1.6f;
constexpr float kFirstExplosionRight = 1.5f;
constexpr float kFirstExplosionLeft = 1;
constexpr float kLastExplosionMargin = 0.5f;
constexpr float kExplosionDrop = 2;
constexpr int kExplosionOrder = 1000;

}  // namespace

void supaVordeEffectController::Start() {
  const Vec3 ownTower = caster->GetTowerUnit()->GetPosition();
  targetTower_ = caster->Opponents().GetTowerUnit()->GetPosition();
  direction_ = targetTower_.x > ownTower.x ? 1 : -1;
  MeasureBeam();
  // A negative x mirrors the drawing when he faces left. This comes before AnimateCharacter, which
  // measures from initLaser.
  Owner().SetLocalScale(Owner().LocalScale() * Vec3(direction_, 1, 1));
  AnimateCharacter(ownTower);
  SoundManager::Instance().PlayEffect(SoundManager::ACTION_VORDE_BIM);
}

void supaVordeEffectController::MeasureBeam() {
  const float width = laserMiddle->LocalBounds().Size().x;
  // Update divides by this width, so an empty sprite counts as 1.
  sizeImageMiddleLaser = width > 0 ? width : 1;
}

void supaVordeEffectController::AnimateCharacter(Vec3 ownTower) {
  const Vec3 front = caster->Opponents().GetClosestUnit()->GetPosition();
  // With his tower at x 0, the front unit 12 away, percentageDistance 0.25 and direction 1, he
  // stands at x 3.
  const float x = ownTower.x + direction_ * glm::distance(front, ownTower) * percentageDistance;
  const Vec3 created = Owner().Position();
  // Tested on the place he was created at, not on the x just worked out.
  if (glm::distance(created, ownTower) < kNearTower) {
    ZetoUtil::SetChildsLayerOrder(Owner(), kNearTowerOrder, "Units0");
    Owner().SetPosition(Vec2(x, kNearTowerY));
  } else {
    const float height = supaVordeSprite->LocalBounds().Size().y;
    Owner().SetPosition(Vec3(x, front.y + height / 2 - kFootSink, 0));
  }
  distanceTower = glm::distance(initLaser->Position(), targetTower_);
  posLaserGround = {x + direction_ * kBeamGap, targetTower_.y, 0};
  anim->SetTrigger("shot");
}

void supaVordeEffectController::StartAnimation(float time) {
  // time is the length of the sweep in seconds and must be above 0: 0.5 gives a progress of 2 a
  // second.
  scaleTime = 1 / time;
  startAnimation = true;
}

void supaVordeEffectController::Update() {
  if (!startAnimation) return;
  timeAnimation += Time::Delta() * scaleTime;
  const Vec3 end = posLaserGround + (targetTower_ - posLaserGround) * Clamp01(timeAnimation);
  const Vec2 beam = end - initLaser->Position();
  // Taking the size of y and turning x to the facing side gives one angle for both directions:
  // beams of (3, -3) to the right and (-3, -3) to the left both give 45 degrees.
  const float angle = glm::degrees(std::atan2(std::abs(beam.y), beam.x * direction_));
  laserMiddle->Owner().SetRotation(-angle);
  laserMiddle->Owner().SetLocalScale({glm::length(beam) / sizeImageMiddleLaser, kBeamThickness, 1});
  laserEnd->SetPosition(laserEndPoint->Position());
}

void supaVordeEffectController::CallShowExplosion() {
  StartTask(DealDamage());
  // A distance of 20 gives 32 explosions.
  StartTask(ShowExplosions(static_cast<int>(std::nearbyint(distanceTower * kExplosionsPerUnit))));
}

Task supaVordeEffectController::DealDamage() {
  co_await WaitSeconds(kDamageDelay);
  const std::vector<Ref<Unit>> targets = caster->Opponents().GetUnitList();
  for (const Ref<Unit>& unit : targets) {
    if (unit->isTower()) continue;
    const auto fullHp = static_cast<float>(unit->GetUnitInfo()->currentLvHp);
    // A share of currentLvHp, cut to a whole number: 0.25 of 250 is 62.5 and costs 62.
    unit->Damage(static_cast<int>(explosionDamagePerMaxHp * fullHp));
  }
}

// They are spread over one second.
Task supaVordeEffectController::ShowExplosions(int numExplosion) {
  const float nearest = direction_ > 0 ? kFirstExplosionRight : kFirstExplosionLeft;
  for (int i = 0; i < numExplosion; ++i) {
    const Vec3 hero = Owner().Position();
    const float reach = Random::Range(nearest, distanceTower - kLastExplosionMargin);
    const Vec3 place(hero.x + direction_ * reach, hero.y - kExplosionDrop, 0);
    if (const Ref<EffectBase> explosion = EffectBase::Spawn(idEffect, place)) {
      explosion->SetSpecificLayerData("Units2", kExplosionOrder);
    }
    // With 32 explosions each wait is 1/32 second. For 0 the loop body, and so the division, is
    // never reached.
    co_await WaitSeconds(1 / static_cast<float>(numExplosion));
  }
}

void supaVordeEffectController::Bind(Binder& bind) {
  BIND_FIELD(anim);
  BIND_FIELD(supaVordeSprite);
  BIND_FIELD(initLaser);
  BIND_FIELD(laserMiddle);
  BIND_FIELD(laserEnd);
  BIND_FIELD(laserEndPoint);
  BIND_FIELD(percentageDistance);
  BIND_FIELD(idEffect);
  BIND_METHOD(StartAnimation);
  BIND_METHOD(CallShowExplosion);
  BIND_METHOD(CleanMemory);
}

// In a template, a component starts with a capital.
using SupaVordeEffectController = supaVordeEffectController;
REGISTER_COMPONENT(SupaVordeEffectController);
