// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class Animator;
class SpriteRenderer;
class UnitManager;

// The hero on the field. On the cues of his clip he sweeps a beam to the opponents' tower, sets off
// explosions and leaves.
class supaVordeEffectController : public Component {
 public:
  void Bind(Binder& bind) override;

  Ref<UnitManager> caster;
  float explosionDamagePerMaxHp = 0;

 private:
  void Start() override;
  void Update() override;

  void MeasureBeam();
  void AnimateCharacter(Vec3 ownTower);
  void StartAnimation(float time);
  void CallShowExplosion();
  Task DealDamage();
  Task ShowExplosions(int numExplosion);
  void CleanMemory() { Owner().Destroy(); }

  Ref<Animator> anim;
  Ref<SpriteRenderer> supaVordeSprite;
  Ref<SceneObject> initLaser;
  Ref<SpriteRenderer> laserMiddle;
  Ref<SceneObject> laserEnd;
  Ref<SceneObject> laserEndPoint;
  float percentageDistance = 0;  // of the way from his tower to the opponents' front unit
  int idEffect = 0;

  float direction_ = 1;  // -1 when he faces left
  Vec3 targetTower_{0};
  Vec3 posLaserGround{0};  // where the sweep begins
  float sizeImageMiddleLaser = 1;
  float distanceTower = 0;
  bool startAnimation = false;
  float timeAnimation = 0;  // the sweep's progress
  float scaleTime = 0;      // and its progress in a second
};
