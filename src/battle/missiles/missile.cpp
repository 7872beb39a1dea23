// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/missiles/missile.h"

#include <glm/geometric.hpp>

#include "battle/effects/unit_sound_player.h"
#include "battle/prefabs/pools.h"
#include "battle/prefabs/prefab_manager.h"
#include "battle/units/moveable_unit.h"
#include "battle/units/unit_manager.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/core/zeto_util.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/game_time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_path.h"

namespace {

using Action = UnitSoundPlayer::ActionID;

// Carries a pooled missile from launch to blow. After Spawn, InitMissile stores the shot's data,
// picks the target and either gives the object back or starts it; CallInitMissile sets the clock
// and lets the subclass build path_. Update then moves timeAnimation_ from 0 past 1, and
// OnCompleteMovement deals the damage and despawns. Where an effect is the missile's own
// animation, the code stops after starting the clip, and CallInitMissile, SelectTypeDamage and
// DespawnObject are bound by name to carry on from there.
constexpr float kShortestFlight = 0.001f;

// By the catalogue, so a leader skill's buff does not count.
int CriticalChanceOf(int unitId) {
  const auto info = UnitInfoManager::Instance().GetUnitInfo(unitId);
  // A unit that the catalogue does not know has no critical chance.
  return info ? info->critical_hit : 0;
}

}  // namespace

// Returns null if the pool yields no object, so callers have to check. The missile does not fly
// yet: InitMissile must follow.
Ref<Missile> Missile::Spawn(int missileId, Vec3 position, const std::string& sortingLayer,
                            int sortingOrder) {
  const Ref<SceneObject> object =
      OtherPool().Spawn(PrefabManager::Instance().GetMissilePrefab(missileId), position, 0);
  if (!object) return nullptr;

  // Each flight raises the orders, which the trail would otherwise pile up.
  for (const auto& renderer : object->GetAllInChildren<Renderer>(true)) {
    renderer->SetSortingLayer(sortingLayer);
    renderer->sortingOrder = sortingOrder;
  }
  return object->Get<Missile>();
}

void Missile::OnEnable() {
  animator = Get<Animator>();
  // A reused object still has the path of its last flight; with the flag cleared, Update leaves it
  // alone until CallInitMissile.
  startUpdate = false;
}

void Missile::InitMissile(Ref<MoveableUnit> moveableUnit, int parentUnitIndex,
                          Ref<UnitManager> unitManager, int atk, int criticalIdEffect,
                          bool bdisableTowerAttack, const std::string& typeAdvance, float direction,
                          float rangeAttack, float splashRange, int attackAdvance) {
  // The attack is shared among the volley's missiles, and at least 1 avoids a division by zero.
  // The division is whole: an attack of 100 over 3 missiles gives 33 each, 99 in all.
  const int shots = std::max(num_missiles_to_shoot, 1);
  blow_ = {.power = atk / shots,
           .advantageType = Blow::AdvantageType(typeAdvance),
           .advantagePower = attackAdvance / shots,
           .criticalChance = CriticalChanceOf(parentUnitIndex)};
  criticadIdEffect_ = criticalIdEffect;
  myTeamManager_ = unitManager;
  moveableUnit_ = moveableUnit;
  this->parentUnitIndex = parentUnitIndex;
  splashRange_ = splashRange;
  rangeAttack_ = rangeAttack;
  direction_ = direction;
  bDisableTowerAttack = bdisableTowerAttack;
  typeDamage = splashRange != 0 ? TypeDamage::splash : TypeDamage::direct;
  targetUnit_ = unitManager->Opponents().GetClosestUnit();

  // Resets the size before CheckDirection, because the last flight may have left x mirrored.
  Owner().SetLocalScale({upScale_, upScale_, 1});
  CheckDirection(direction);
  if (moveableUnit) {
    hitPosition_ = moveableUnit->GetUnitEffect().hit_position_;
    ZetoUtil::SetChildsLayerOrder(Owner(), moveableUnit->GetSpriteSortingOrder(),
                                  moveableUnit->GetSpriteSortingLayerName());
  }

  // The target is tested first, as IsInRange dereferences it.
  if (!targetUnit_ || !IsInRange()) return DespawnObject();
  ShowInitEffect();
}

void Missile::CheckDirection(float direction) {
  const Vec3 scale = Owner().LocalScale();
  // The product is negative only when scale and direction disagree: 1.5 with -1 becomes -1.5, and
  // a second call then changes nothing. A direction of 0 leaves the scale alone.
  if (scale.x * direction < 0) Owner().SetLocalScale({-scale.x, scale.y, scale.z});
}

bool Missile::IsInRange() const {
  // A shot without a shooter has no range limit, and a stunned target counts as in range at any
  // distance.
  if (!moveableUnit_ || targetUnit_->GetState() == Unit::UNIT_LOGIC_STATE::STUN) return true;
  return moveableUnit_->DistanceTo(targetUnit_->GetPosition()) <= rangeAttack_;
}

void Missile::ShowInitEffect() {
  if (!hasInitEffect) return CallInitMissile();
  // The flight does not start on this path; it waits for a call to CallInitMissile.
  if (idPrefabInitEffect == kOwnAnimation) return animator->SetTrigger("initEffect");
  if (idPrefabInitEffect < 0) return CLog::Error(Owner().Name() + " has a bad start effect id");

  ShowEffectPrefab(idPrefabInitEffect);
  CallInitMissile();
}

void Missile::CallInitMissile() {
  animator->Play("movement");
  const float flight = variableTime ? RelativeDistance() * arrivalTime : arrivalTime;
  // Turns seconds into a rate, so that timeAnimation_ reaches 1 on arrival. With variableTime, an
  // arrivalTime of 2 at half the range makes a flight of 1 second and a rate of 1. The lower bound
  // keeps the division finite for a target at no distance.
  scaleTime = 1 / std::max(flight, kShortestFlight);
  timeAnimation_ = 0;
  startUpdate = true;
  InitMissilType();
}

float Missile::RelativeDistance() const {
  // Without a range every shot counts as one at full range, which also avoids dividing by zero.
  if (rangeAttack_ <= 0) return 1;
  return glm::distance(Owner().Position(), targetUnit_->GetPosition()) / rangeAttack_;
}

Ref<SceneObject> Missile::Figure() const {
  return Owner().FindChild("animation");
}

void Missile::Update() {
  if (!startUpdate) return;

  timeAnimation_ += Time::Delta() * scaleTime;
  // If the target is gone, path_ keeps its last end and the missile flies on to there.
  if (targetUnit_) FollowTarget();
  Steer();
  PutOnPath(Owner(), path_, timeAnimation_);
  if (timeAnimation_ <= 1) return;

  // Cleared before the completion, since an end effect can keep the missile active, and the next
  // Update would otherwise complete it again.
  startUpdate = false;
  OnCompleteMovement();
}

void Missile::OnCompleteMovement() {
  UpdateLayerMissil();
  if (hasEndEffect) return ShowEndEffect();
  SelectTypeDamage();
  DespawnObject();
}

void Missile::UpdateLayerMissil() {
  if (!targetUnit_ || targetUnit_->isTower()) return;
  const Ref<SpriteRenderer> body = targetUnit_->GetSpriteRenderer();
  // One order above the target's body on the same layer draws the missile in front of it. Towers
  // are left out above.
  if (body) ZetoUtil::SetChildsLayerOrder(Owner(), body->sortingOrder + 1, body->SortingLayer());
}

void Missile::ShowEndEffect() {
  Owner().SetRotation(0);
  if (idPrefabEndEffect == kOwnAnimation) return animator->Play("endEffect");
  if (idPrefabEndEffect < 0) return CLog::Error(Owner().Name() + " has a bad end effect id");

  ShowEffectPrefab(idPrefabEndEffect);
  // The blow comes before the despawn, because it still reads this missile's position, target and
  // damage.
  SelectTypeDamage();
  DespawnObject();
}

void Missile::SelectTypeDamage() {
  if (typeDamage == TypeDamage::splash) {
    OnCompleteSplash();
  } else {
    OnCompleteOneTarget();
  }
  // Sounds once per missile, however many units a splash hits.
  if (parentUnitIndex != kNoShooter) UnitSoundPlayer::Play(parentUnitIndex, Action::ATTACK_HIT);
}

void Missile::OnCompleteOneTarget() {
  // If the target has gone during the flight, a direct missile hits nothing.
  if (targetUnit_) Strike(*targetUnit_);
}

void Missile::OnCompleteSplash() {
  const UnitManager& opponents = myTeamManager_->Opponents();
  // The circle lies around the missile's own position, so a splash still works after its target
  // has gone.
  for (const auto& victim : opponents.UnitsInSplash(Owner().Position(), splashRange_)) {
    Strike(*victim);
  }
}

void Missile::Strike(Unit& victim) {
  // Rolled for each victim, so one splash can be critical for some and plain for others.
  const bool critical = blow_.RollCritical();
  if (critical) {
    ShowCriticalEffect();
    UnitSoundPlayer::Play(parentUnitIndex, Action::CRITICAL);
  }
  if (bDisableTowerAttack && victim.isTower()) return;

  const int damage = blow_.DamageTo(victim, critical);
  victim.Damage(damage);
  CLog::Log("missile damage : " + std::to_string(damage));
}

void Missile::DespawnObject() {
  OtherPool().Despawn(Owner());
}

Ref<EffectBase> Missile::SpawnEffect(int effectId, Vec3 position) {
  const Ref<EffectBase> effect = EffectBase::Spawn(effectId, position);
  if (!effect) return nullptr;
  CheckDirection(effect->Owner().LocalScale().x);
  effect->positionEffect = EffectBase::PositionEffect::IN_FRONT_OF;
  return effect;
}

void Missile::ShowEffectPrefab(int effectId) {
  const Ref<EffectBase> effect = SpawnEffect(effectId, Owner().Position());
  if (!effect) return;
  effect->SetTint(applyColorParticleSystem, colorParticleSystem);
  effect->sizeEffect = sizeEffect;
  effect->SetUpLayersEffect(moveableUnit_, targetUnit_);
}

void Missile::ShowCriticalEffect() {
  if (!targetUnit_) return;
  // Follows the missile's hit position: at the feet for BODY_DOWN, otherwise at the target's
  // centre.
  const bool atFeet = hitPosition_ == HitPosition::BODY_DOWN;
  const Ref<EffectBase> effect = SpawnEffect(
      criticadIdEffect_, atFeet ? targetUnit_->GetPosition() : targetUnit_->GetCenter());
  if (effect) effect->SetUpLayersEffect(moveableUnit_, targetUnit_);
}

std::vector<int> Missile::GetEffectIdList() const {
  std::vector<int> ids;
  if (hasInitEffect) ids.push_back(idPrefabInitEffect);
  if (hasEndEffect) ids.push_back(idPrefabEndEffect);
  // kOwnAnimation marks the missile's own clip and is no effect id. With it as the start effect
  // and 12 as the end effect, the list is just 12.
  std::erase(ids, kOwnAnimation);
  return ids;
}

void Missile::Bind(Binder& bind) {
  BIND_FIELD(missileId);
  BIND_FIELD(variableTime);
  BIND_FIELD(arrivalTime);
  BIND_FIELD(upScale_);
  BIND_FIELD(hasInitEffect);
  BIND_FIELD(hasEndEffect);
  BIND_FIELD(idPrefabInitEffect);
  BIND_FIELD(idPrefabEndEffect);
  BIND_FIELD(num_missiles_to_shoot);
  BIND_FIELD(sizeEffect);
  BIND_METHOD(CallInitMissile);
  BIND_METHOD(SelectTypeDamage);
  BIND_METHOD(DespawnObject);
}
