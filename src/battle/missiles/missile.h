// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "battle/units/blow.h"
#include "battle/units/unit_effect.h"
#include "platform/engine/component.h"

class Animator;
class EffectBase;
class MoveableUnit;
class Unit;
class UnitManager;

// A pooled shot. It flies at the other side's front unit, follows it on the way, and on arrival
// hurts it or everything within its splash range.
class Missile : public Component {
 public:
  enum class TypeDamage { direct, splash };

  static constexpr int kNoShooter = -1;

  // Takes a missile out of the pool, with its sprite sorted as given. None when it is not loaded.
  static Ref<Missile> Spawn(int missileId, Vec3 position, const std::string& sortingLayer,
                            int sortingOrder);

  // Launches it. A meteor has no moveableUnit, and kNoShooter for an index.
  void InitMissile(Ref<MoveableUnit> moveableUnit, int parentUnitIndex,
                   Ref<UnitManager> unitManager, int atk, int criticalIdEffect,
                   bool bdisableTowerAttack, const std::string& typeAdvance, float direction,
                   float rangeAttack, float splashRange, int attackAdvance);
  std::vector<int> GetEffectIdList() const;

  void Bind(Binder& bind) override;

  int missileId = 0;
  int num_missiles_to_shoot = 1;  // they share the attack power
  float sizeEffect = 1;
  Vec2 off_position_attack{0};
  bool applyColorParticleSystem = false;
  Color colorParticleSystem;

 protected:
  // Lays out path_ at the launch.
  virtual void InitMissilType() {}
  // Moves the end of path_ after the target, on each frame of the flight.
  virtual void FollowTarget() {}
  // Turns it as the flight goes on, target or none.
  virtual void Steer() {}
  virtual void OnCompleteMovement();

  Ref<SceneObject> Figure() const;
  // The target's distance in attack ranges.
  float RelativeDistance() const;

  Ref<Unit> targetUnit_;
  float direction_ = 1;
  HitPosition hitPosition_ = HitPosition::ATTACK_POSITION;
  std::vector<Vec3> path_;
  float timeAnimation_ = 0;  // from 0 to 1 over the flight

 private:
  static constexpr int kOwnAnimation = -1;

  void OnEnable() override;
  void Update() override;

  void CheckDirection(float direction);
  bool IsInRange() const;
  void ShowInitEffect();
  void CallInitMissile();
  void UpdateLayerMissil();
  void ShowEndEffect();
  void SelectTypeDamage();
  void OnCompleteOneTarget();
  void OnCompleteSplash();
  void Strike(Unit& victim);
  void DespawnObject();

  Ref<EffectBase> SpawnEffect(int effectId, Vec3 position);
  void ShowEffectPrefab(int effectId);
  void ShowCriticalEffect();

  bool variableTime = true;
  float arrivalTime = 0.5f;  // for each attack range of distance, when the time is variable
  float upScale_ = 1;
  bool hasInitEffect = false;
  bool hasEndEffect = false;
  int idPrefabInitEffect = kOwnAnimation;
  int idPrefabEndEffect = kOwnAnimation;

  Blow blow_;
  Ref<UnitManager> myTeamManager_;
  Ref<MoveableUnit> moveableUnit_;
  int parentUnitIndex = 1;
  float splashRange_ = 0;
  float rangeAttack_ = 0;
  TypeDamage typeDamage = TypeDamage::direct;
  int criticadIdEffect_ = 0;
  bool bDisableTowerAttack = false;
  Ref<Animator> animator;
  bool startUpdate = false;
  float scaleTime = 0;
};
