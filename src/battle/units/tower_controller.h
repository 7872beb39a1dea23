// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class SpriteRenderer;

// A tower's looks: its wear, its face, and the crystal ball that shows the resource level.
class TowerController : public Component {
 public:
  enum class StateTower { GOOD, MEDIUM, BAD, DIE };

  // Back to GOOD, also from DIE.
  void ResetTowerSprite();
  StateTower GetStateTower() const { return stateTower; }
  // Does nothing once the tower is destroyed.
  void SetStateTower(StateTower state);
  void IncreaseLevelTower(int level);
  Ref<SpriteRenderer> GetMainSpriteRenderer() const { return main; }

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  void Start() override;

  void ChangeState();
  void SetImages();
  void ShowWholeBall();
  void ShowBody();
  void ShowPart(Ref<SpriteRenderer> renderer, std::string_view name) const;
  void ShowBall(Ref<SpriteRenderer> renderer, std::string_view name) const;
  void ShowBallLevel();
  void SlowSpeedEnemyEffect(float time);

  // The clips call these.
  void SetHurtImage();
  void RestoreFromHurt();
  void CheckBodyHurtSprite();
  void ShowSmookeEffect();
  void DisableEffectEnemy();

  StateTower stateTower = StateTower::GOOD;
  Ref<SpriteRenderer> main;
  Ref<SpriteRenderer> bandage;
  Ref<SpriteRenderer> eye;
  Ref<SpriteRenderer> sweat;
  Ref<SpriteRenderer> crystal_ball;
  Ref<SpriteRenderer> crystall_ball_damage;
  Ref<SceneObject> smoke_position;
  std::vector<SpritePtr> spriteSheet_;
  std::vector<SpritePtr> crystalBallList_;
  int level_tower_ = 1;
  bool towerDestroyed = false;
  bool isEnemyTower = false;
  Ref<SceneObject> effectEnemyTower;
};
