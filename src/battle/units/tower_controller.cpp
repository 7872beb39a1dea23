// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/units/tower_controller.h"

#include "battle/effects/effect_base.h"
#include "battle/sides/player_controller.h"
#include "battle/units/unit.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/resources.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_tween.h"

namespace {

// Turns a tower's state into pictures. SetStateTower stores the state and ChangeState redraws the
// body, eye, bandage and ball from two sprite lists searched by name. DIE locks the state until
// ResetTowerSprite lifts it. Between state changes the animation clips swap in a hurt look and
// take it away again, and the stored state tells them which body to return to.
constexpr int kFirstEnemyTowerId = 110001;
constexpr int kSmokeEffectId = 20;
constexpr int kSmokeOrder = 3;
constexpr int kLevelUpEffectId = 45;

// The seconds that the enemy ball's effect takes for a turn.
constexpr float kGoodTurn = 2;
constexpr float kMediumTurn = 3;
constexpr float kBadTurn = 4;

// Returns the first sprite with this name, or null, which Show takes as no change.
SpritePtr Named(const std::vector<SpritePtr>& sprites, std::string_view name) {
  const auto found = std::ranges::find(sprites, name, &Sprite::name);
  return found == sprites.end() ? nullptr : *found;
}

// A sprite that is missing leaves the renderer as it is.
void Show(Ref<SpriteRenderer> renderer, const SpritePtr& sprite) {
  if (renderer && sprite) renderer->sprite = sprite;
}

void ShowNothing(Ref<SpriteRenderer> renderer) {
  if (renderer) renderer->sprite = nullptr;
}

}  // namespace

void TowerController::OnCreate() {
  crystalBallList_ = Resources().LoadSprites("Tower/crystalBall");
  // The crack renderer is optional: without it the tower only logs a warning, and drawing the
  // cracks does nothing.
  if (const auto cracks = Owner().FindDescendant("crytal_ball_damage_sprite")) {
    crystall_ball_damage = cracks->Get<SpriteRenderer>();
  } else {
    CLog::Warning(
        "There is no crytall_ball_damage sprite in the tower object, you should add that sprite");
  }
}

// With no player controller the level keeps its initial value of 1.
void TowerController::Start() {
  if (const auto player = PlayerController::Existing())
    level_tower_ = player->GetCurrentSigenLevel();
  SlowSpeedEnemyEffect(kGoodTurn);
}

void TowerController::ResetTowerSprite() {
  // The side is read from the id of the unit above this component, so such a unit must exist. An
  // id of 110000 is not an enemy tower, while 110001 is.
  isEnemyTower = Owner().GetInParents<Unit>()->unitId >= kFirstEnemyTowerId;
  if (isEnemyTower) {
    if (!effectEnemyTower) effectEnemyTower = Owner().FindDescendant("crytal_ball_effect");
    if (effectEnemyTower) effectEnemyTower->SetActive(true);
  }
  // The lock has to be lifted first, or SetStateTower would return without redrawing.
  towerDestroyed = false;
  SetStateTower(StateTower::GOOD);
}

void TowerController::SetStateTower(StateTower state) {
  if (towerDestroyed) return;
  stateTower = state;
  ChangeState();
}

void TowerController::ChangeState() {
  // Entering DIE sets the lock, so the change to DIE itself still gets drawn and later ones are
  // ignored.
  towerDestroyed = stateTower == StateTower::DIE;
  SetImages();
  if (stateTower == StateTower::MEDIUM) SlowSpeedEnemyEffect(kMediumTurn);
  if (stateTower == StateTower::BAD) SlowSpeedEnemyEffect(kBadTurn);
}

void TowerController::SetImages() {
  // A destroyed tower changes only its eye and its cracks; the body and bandage stay as they last
  // were.
  if (stateTower == StateTower::DIE) {
    ShowPart(eye, "eye_crying");
    ShowBall(crystall_ball_damage, "damage_3");
    return;
  }

  // The hurt look is cleared and the bandage removed before the new state is drawn, so nothing of
  // the earlier state is left over. BAD therefore has no bandage, while MEDIUM puts it back on.
  RestoreFromHurt();
  ShowNothing(bandage);
  if (stateTower == StateTower::GOOD) return ShowWholeBall();
  if (stateTower == StateTower::MEDIUM) ShowPart(bandage, "bands");
  ShowBall(crystall_ball_damage, stateTower == StateTower::MEDIUM ? "damage_1" : "damage_2");
}

void TowerController::ShowWholeBall() {
  ShowNothing(crystall_ball_damage);
  // The enemy's ball has one fixed picture, whereas the other side's depends on the level.
  if (!isEnemyTower) return ShowBallLevel();

  ShowBall(crystal_ball, "ball_enemy");
  if (effectEnemyTower) ShowBall(effectEnemyTower->Get<SpriteRenderer>(), "enemy_tower_effect");
}

void TowerController::ShowBody() {
  if (stateTower == StateTower::GOOD) ShowPart(main, "no_damage");
  if (stateTower == StateTower::MEDIUM) ShowPart(main, "damage_1");
  if (stateTower == StateTower::BAD) ShowPart(main, "damage_2");
}

// The stored state is left alone, so RestoreFromHurt can undo this look. A BAD tower closes its
// eye, sweats and smokes, GOOD and MEDIUM ones cry, and a destroyed one does not react.
void TowerController::SetHurtImage() {
  if (stateTower == StateTower::BAD) {
    ShowPart(eye, "eye_closed");
    ShowPart(sweat, "sweat");
    ShowSmookeEffect();
  } else if (stateTower != StateTower::DIE) {
    ShowPart(eye, "eye_crying");
    ShowNothing(sweat);
    CheckBodyHurtSprite();
  }
}

void TowerController::CheckBodyHurtSprite() {
  if (Named(spriteSheet_, "body_hurt")) ShowPart(main, "damage_effect");
}

// Also used by SetImages, so the body drawn here is that of the state just stored.
void TowerController::RestoreFromHurt() {
  ShowNothing(sweat);
  ShowPart(eye, "eye");
  ShowBody();
}

void TowerController::ShowSmookeEffect() {
  // smoke_position must be bound, as it is read without a test.
  const auto smoke = EffectBase::Spawn(kSmokeEffectId, smoke_position->Position());
  if (smoke) smoke->SetSpecificLayerData("Units0", kSmokeOrder);
}

// The level is set to the given value, not raised by it.
void TowerController::IncreaseLevelTower(int level) {
  level_tower_ = level;
  EffectBase::Spawn(kLevelUpEffectId, crystal_ball->Owner().Position());
  ShowBallLevel();
}

void TowerController::ShowBallLevel() {
  // Level 3 looks for "ball_lv3"; if there is no such sprite, the ball keeps its present picture.
  ShowBall(crystal_ball, "ball_lv" + std::to_string(level_tower_));
}

void TowerController::SlowSpeedEnemyEffect(float time) {
  // The value is the duration of a turn, so a larger one spins more slowly: a worn enemy tower's
  // effect goes from 2 seconds to 3 and then 4.
  if (effectEnemyTower) effectEnemyTower->Get<TweenRotation>()->duration = time;
}

void TowerController::DisableEffectEnemy() {
  if (effectEnemyTower) effectEnemyTower->Destroy();
}

// Body, face and bandage come from the tower's own bound sheet, while ShowBall uses the list
// loaded in OnCreate. A ball drawn before that finds no sprite and stays unchanged.
void TowerController::ShowPart(Ref<SpriteRenderer> renderer, std::string_view name) const {
  Show(renderer, Named(spriteSheet_, name));
}

void TowerController::ShowBall(Ref<SpriteRenderer> renderer, std::string_view name) const {
  Show(renderer, Named(crystalBallList_, name));
}

void TowerController::Bind(Binder& bind) {
  BIND_FIELD(main);
  BIND_FIELD(bandage);
  BIND_FIELD(eye);
  BIND_FIELD(sweat);
  BIND_FIELD(crystal_ball);
  BIND_FIELD(smoke_position);
  BIND_FIELD(spriteSheet_);
  BIND_METHOD(SetHurtImage);
  BIND_METHOD(RestoreFromHurt);
  BIND_METHOD(CheckBodyHurtSprite);
  BIND_METHOD(ShowSmookeEffect);
  BIND_METHOD(DisableEffectEnemy);
}

REGISTER_COMPONENT(TowerController);
