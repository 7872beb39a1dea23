// SPDX-License-Identifier: GPL-3.0-or-later
// How a MoveableUnit's attack turns into damage, missiles and effects.

#include "battle/effects/unit_sound_player.h"
#include "battle/flow/game_manager.h"
#include "battle/missiles/missile.h"
#include "battle/units/blow.h"
#include "battle/units/moveable_unit.h"
#include "battle/units/unit_manager.h"
#include "framework/catalogue/unit_info_for_battle.h"
#include "platform/engine/clog.h"
#include "platform/render/sprite_renderer.h"

namespace {

using Action = UnitSoundPlayer::ActionID;
using enum EffectBase::PositionEffect;

// Carries an attack from its animation event to its result. A unit without a missile strikes its
// target, or the units in splash around it, while one with a missile hands its stats to the
// missile and leaves the hit to that. The target is the one stored when the attack began, and
// effect placement relies on it too. The effects go through GetEffect, which mirrors, tints and
// layers them.
constexpr int kDustEffectId = 14;
constexpr int kTextEffectId = 10;

// Writing must never be mirrored.
bool TurnTextEffect(int effectId) {
  return effectId == kTextEffectId;
}

}  // namespace

void MoveableUnit::OnAnimationAttackEvent() {
  if (IsExhibitionUnit()) return;
  // The melee effect comes before the death checks, so it shows even when the target has died
  // during the swing.
  if (missileId == kNoMissile) ShowMeleeEffectHit();
  // A freeze clears the target, so an event that still arrives from the interrupted attack ends
  // here.
  if (!currentTargetUnit_ || IsDie() || currentTargetUnit_->IsDie()) return;
  if (missileId != kNoMissile) return FireMissile();

  UnitSoundPlayer::Play(unitId, Action::ATTACK_HIT);
  const auto splashRange = static_cast<float>(Stats().GetSplashRange());
  if (splashRange == 0) return Strike(*currentTargetUnit_);

  const UnitManager& opponents = GetTeamManager()->Opponents();
  // The splash is centred on the target, not on the attacker.
  for (const auto& victim :
       opponents.UnitsInSplash(currentTargetUnit_->GetPosition(), splashRange)) {
    Strike(*victim);
  }
}

// Each victim gets its own critical roll. The result is passed on to DamageTo, so the effect, the
// sound and the damage agree. The critical effect appears at the current target even when another
// unit in the splash is the victim.
void MoveableUnit::Strike(Unit& victim) {
  const Blow blow{.power = Stats().GetAttackPower(),
                  .advantageType = Blow::AdvantageType(Stats().advantage),
                  .advantagePower = Stats().GetAttackPowerAdvantage(),
                  .criticalChance = Stats().GetCriticalHit()};
  const bool critical = blow.RollCritical();
  if (critical) {
    ShowCriticalEffect();
    UnitSoundPlayer::Play(unitId, Action::CRITICAL);
  }

  const int damage = blow.DamageTo(victim, critical);
  victim.Damage(damage);
  // This is the damage dealt out; the victim may still ignore it or lose fewer hit points than
  // that.
  CLog::Log("melee damage : " + std::to_string(damage));
}

void MoveableUnit::FireMissile() {
  const Vec3 muzzle = attackPointTransform ? attackPointTransform->Position() : GetPosition();
  const Ref<Missile> missile =
      Missile::Spawn(missileId, muzzle, GetSpriteSortingLayerName(), GetSpriteSortingOrder());
  if (!missile) return;

  // An unset count of 0 becomes 1, while a count of 3 stays 3. The corrected value is kept in the
  // member.
  num_missiles_to_shoot = std::max(num_missiles_to_shoot, 1);
  missile->num_missiles_to_shoot = num_missiles_to_shoot;
  missile->sizeEffect = unitEffects.size;
  missile->off_position_attack = unitEffects.off_hit_position;
  missile->applyColorParticleSystem = unitEffects.applyColorParticleSystem;
  missile->colorParticleSystem = unitEffects.colorParticleSystem;

  const UnitInfoForBattle& stats = Stats();
  // The missile's own fields are filled in before this call, so they are in place when it is
  // initialised.
  missile->InitMissile(this, unitId, GetTeamManager(), stats.GetAttackPower(),
                       unitEffects.criticalEffectId_, false, stats.advantage,
                       Owner().LocalScale().x, static_cast<float>(stats.GetAttackRange()),
                       static_cast<float>(stats.GetSplashRange()), stats.GetAttackPowerAdvantage());
}

// Distance is measured from this unit, and a unit at exactly the given length is spared. The
// damage is the plain attack power, with no critical roll or advantage.
void MoveableUnit::AttackArea(float lenghtAttack) {
  for (const Ref<Unit>& unit : GameManager::Instance().GetEnemyUnitManager()->GetUnitList()) {
    if (DistanceTo(unit->GetPosition()) < lenghtAttack) unit->Damage(Stats().GetAttackPower());
  }
}

void MoveableUnit::ShowMeleeEffectHit() {
  if (IsExhibitionUnit() || !currentTargetUnit_) return;

  const int effectId = unitEffects.meleeHitEffectId_;
  // An id of zero or less means that there is no separate hit effect.
  if (effectId > 0) {
    const Ref<SceneObject> effect =
        GetEffect(effectId, HitEffectPosition(), currentTargetUnit_, IN_FRONT_OF, unitEffects.size);
    if (effect && TurnTextEffect(effectId)) {
      const Vec3 scale = effect->LocalScale();
      // GetEffect may have mirrored the text to match the unit, so a scale of -1.5 is turned back
      // to 1.5.
      effect->SetLocalScale({std::abs(scale.x), scale.y, 1});
    }
  }
  if (unitEffects.hasMelleHitInsideAnimation_) LayerOwnHitSprite();
}

// Lifts the hit sprite inside the unit's own animation above the target. The caller must have
// checked that there is a target.
void MoveableUnit::LayerOwnHitSprite() {
  const Ref<SceneObject> holder = Owner().FindDescendant("hit_effect");
  const Ref<SpriteRenderer> sprite = holder ? holder->Get<SpriteRenderer>() : nullptr;
  const Unit& target = *currentTargetUnit_;
  // A unit in a higher lane than its target leaves the sprite's layer as it is.
  if (!sprite || Lane() > target.Lane()) return;

  int order = target.GetSpriteSortingOrder();
  // In the same lane the sprite must clear both bodies: with orders 4 for the target and 7 for the
  // attacker it gets 8. From a lower lane only the target counts, which gives 5.
  if (Lane() == target.Lane()) order = std::max(order, GetSpriteSortingOrder());
  sprite->SetSortingLayer(target.GetSpriteSortingLayerName());
  sprite->sortingOrder = order + 1;
}

void MoveableUnit::ShowCriticalEffect() {
  if (!currentTargetUnit_) return;
  GetEffect(unitEffects.criticalEffectId_, HitEffectPosition(), currentTargetUnit_, IN_FRONT_OF, 1);
}

// Needs a current target, which both callers check first. Without an attack point the weapon-based
// cases fall back to a point on the target.
Vec3 MoveableUnit::HitEffectPosition() const {
  const Unit& target = *currentTargetUnit_;
  switch (unitEffects.hit_position_) {
    case HitPosition::ATTACK_POSITION:
      return attackPointTransform ? attackPointTransform->Position() : target.GetPosition();
    case HitPosition::BODY_CENTER: {
      if (!attackPointTransform) return target.GetCenter();
      const Vec3 weapon = attackPointTransform->Position();
      // The effect sits at the target's x but at the weapon's height. A target centre at x = 6, a
      // weapon at (4, 1.5, 0) and an offset of (0.2, 0.1) give (6.2, 1.6, 0).
      return Vec3(target.GetCenter().x, weapon.y, weapon.z) + Vec3(unitEffects.off_hit_position, 0);
    }
    case HitPosition::BODY_DOWN:
      return target.GetPosition();
    default:
      return target.GetCenter();
  }
}

void MoveableUnit::ShowStunEffect() {
  if (isRanger()) GetEffect(unitEffects.stunEffectId_, GetCenter(), nullptr, IN_FRONT_OF, 1);
}

void MoveableUnit::ShowRunEffect() {
  // Outside a battle there is no pool to take it from.
  if (!bSettingComplete || IsExhibitionUnit() || unitEffects.runEffectId_ < 0) return;

  // Zero selects the default dust and is overwritten with its id; a negative id, refused above,
  // turns the effect off.
  if (unitEffects.runEffectId_ == 0) unitEffects.runEffectId_ = kDustEffectId;
  GetEffect(unitEffects.runEffectId_, PointNamed("runEffectPoint"), nullptr, BEHIND,
            unitEffects.runEffectSize);
}

Ref<SceneObject> MoveableUnit::GetEffect(int effectId, Vec3 showPosition, Ref<Unit> enemyunit,
                                         EffectBase::PositionEffect positionEffect, float size) {
  const Ref<EffectBase> effect = EffectBase::Spawn(effectId, showPosition);
  if (!effect) return nullptr;

  SceneObject& object = effect->Owner();
  // Only effects with a sprite are mirrored; others keep their scale.
  if (object.GetInChildren<SpriteRenderer>())
    object.SetLocalScale(CheckDirection(object.LocalScale()));
  effect->SetTint(unitEffects.applyColorParticleSystem, unitEffects.colorParticleSystem);
  effect->sizeEffect = size;
  effect->positionEffect = positionEffect;
  // Size, position and tint are set before the layers are worked out. enemyunit is null for
  // effects that concern this unit alone.
  effect->SetUpLayersEffect(this, enemyunit);
  return object;
}

Vec3 MoveableUnit::CheckDirection(Vec3 effectScale) const {
  // A negative product means that the two face opposite ways. With the unit at -1, an effect scale
  // of 2 becomes -2, while -2 stays.
  if (effectScale.x * Owner().LocalScale().x < 0) effectScale.x = -effectScale.x;
  return effectScale;
}

std::vector<int> MoveableUnit::GetEffectIdList() const {
  std::vector<int> ids{unitEffects.meleeHitEffectId_, unitEffects.runEffectId_,
                       unitEffects.criticalEffectId_};
  // Zero stands for no effect chosen, so it is not passed on as an id.
  std::erase(ids, 0);
  return ids;
}
