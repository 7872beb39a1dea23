// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/units/animation_controller.h"

#include "battle/effects/unit_sound_player.h"
#include "battle/units/moveable_unit.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/physics/physics_body.h"

namespace {

constexpr float kSlowedRate = 0.2f;

}  // namespace

void AnimationController::OnCreate() {
  moveableUnit = mainBody->Get<MoveableUnit>();
  body_ = mainBody->Get<PhysicsBody>();
  // Later playback speeds are worked out from this value and not from the current one, so repeated
  // slows do not compound.
  originalAnimSpeed = anim->speed;
  originalLocalPosAnimation = Owner().LocalPosition();
}

// Leaves originalSpeedMove and previousSpeedMove as they were; SetSpeedMove gives the new ones.
void AnimationController::Reset() {
  speedMove = 0;
  moveableUnit->direction = 1;
  Owner().SetLocalPosition(originalLocalPosAnimation);
  moveableUnit->StopAttackScript();

  freezeActivated = false;
  slowActivated = false;
  buffSpeedActivated = false;
  slowRate = 1;
  anim->speed = originalAnimSpeed;

  const Vec3 scale = mainBody->LocalScale();
  // Undoes the mirroring by SetDirection, which multiplies the scale and so relies on starting
  // from a positive x.
  mainBody->SetLocalScale({std::abs(scale.x), scale.y, scale.z});
  SelectAnimation(AnimationCharacter::idle);
}

void AnimationController::SelectAnimation(AnimationCharacter animationSelected) {
  animationCharacter = animationSelected;
  if (moveableUnit->IsExhibitionUnit()) return SelectExhibitionAnimation();

  // An attack that has not begun must not wait in its trigger and start in another state.
  anim->ResetTrigger("attack");
  switch (animationCharacter) {
    case AnimationCharacter::idle:
      SetVelocity(0);
      break;
    case AnimationCharacter::run:
      // After a stop speedMove is 0, so the walk starts again from the original speed: 50 gives 10
      // when slowed and 0 when frozen.
      SetVelocity(speedMove > 0 ? speedMove : originalSpeedMove * slowRate);
      break;
    case AnimationCharacter::hurt:
      SetVelocity(0);
      anim->SetTrigger("hurt");
      Owner().SetLocalPosition(originalLocalPosAnimation);
      break;
    case AnimationCharacter::attack:
      SetVelocity(0);
      anim->SetTrigger("attack");
      break;
    case AnimationCharacter::death:
      // A freeze leaves the animator at speed 0, where the death clip would not advance.
      anim->speed = originalAnimSpeed;
      SetVelocity(0);
      anim->SetTrigger("death");
      break;
  }
}

// A figure on show runs on the spot, and only flinches when it is told to die.
void AnimationController::SelectExhibitionAnimation() {
  using enum AnimationCharacter;
  anim->SetFloat("speed", animationCharacter == run ? 1 : 0);
  if (animationCharacter == attack) anim->SetTrigger("attack");
  if (animationCharacter == hurt || animationCharacter == death) anim->SetTrigger("hurt");
}

bool AnimationController::IsStandAnimationState() const {
  using enum AnimationCharacter;
  return animationCharacter == idle || animationCharacter == attack || animationCharacter == hurt;
}

// Only stores the speed; the body gets its velocity from a later call such as SelectAnimation with
// run.
void AnimationController::SetSpeedMove(float speed) {
  originalSpeedMove = speed;
  previousSpeedMove = speed;
  speedMove = speed;
}

void AnimationController::SetBuff(float speed) {
  // Each call flips the flag, so the calls for a skill's start and end must alternate.
  buffSpeedActivated = !buffSpeedActivated;
  originalSpeedMove = speed;
  // The new speed is already stored in originalSpeedMove, from which FreezeReset sets the walk
  // going again.
  if (freezeActivated) return;

  if (buffSpeedActivated) previousSpeedMove = speed;
  UpdateSpeedMove();
  CLog::Log("speedMove : " + std::to_string(speedMove));
}

void AnimationController::SetVelocity(float speed) {
  if (previousSpeedMove <= 0) return;
  MoveBodyAt(speed);
  anim->SetFloat("speed", speed);
}

// Unlike SetVelocity this leaves the animator's "speed" parameter alone, so a frozen walker stays
// in its walk clip. speedMove has no sign; direction gives it: 10 with direction -1 moves at -10.
void AnimationController::MoveBodyAt(float speed) {
  speedMove = speed;
  body_->velocity.x = speed * static_cast<float>(moveableUnit->direction);
}

void AnimationController::SetDirection(int dir) {
  moveableUnit->direction = dir;
  mainBody->SetLocalScale(mainBody->LocalScale() * Vec3(dir, 1, 1));
  // One that was spawned frozen or within reach of a foe has a speed but is not walking.
  SetVelocity(IsStandAnimationState() ? 0 : speedMove);
}

int AnimationController::GetMovementDirection() const {
  return moveableUnit->direction;
}

void AnimationController::Freeze() {
  // Must come before UpdateSpeedMove, which sets a walker's speedMove to 0.
  RememberSpeedMove();
  freezeActivated = true;
  UpdateSlowRate();
  UpdateSpeedMove();
}

void AnimationController::FreezeReset() {
  freezeActivated = false;
  // A slow that began or ended during the freeze takes effect here, because Slow and SlowReset
  // then changed only their flag.
  UpdateSlowRate();
  UpdateSpeedMove();
}

void AnimationController::Slow() {
  slowActivated = true;
  if (freezeActivated) return;

  RememberSpeedMove();
  UpdateSlowRate();
  UpdateSpeedMove();
}

void AnimationController::SlowReset() {
  slowActivated = false;
  if (freezeActivated) return;

  UpdateSlowRate();
  UpdateSpeedMoveSlowReset();
}

void AnimationController::RememberSpeedMove() {
  // A zero is skipped, so freezing a standing unit or freezing twice keeps the last walking speed.
  // A stored 0 would make SetVelocity ignore later calls.
  if (speedMove != 0) previousSpeedMove = speedMove;
}

void AnimationController::UpdateSlowRate() {
  slowRate = slowActivated ? kSlowedRate : 1;
  // Freeze outranks slow: with both active the rate is 0, not 0.2.
  if (freezeActivated) slowRate = 0;
}

void AnimationController::UpdateSpeedMove() {
  ApplySlowRate(previousSpeedMove > 0);
}

void AnimationController::UpdateSpeedMoveSlowReset() {
  // Tests the current speed too, so the end of a slow does not set a unit moving that PauseTornado
  // has stopped. ResumeTornado does that through UpdateSpeedMove, which looks only at the
  // remembered speed.
  ApplySlowRate(speedMove > 0 && previousSpeedMove >= 0);
}

void AnimationController::ApplySlowRate(bool toVelocity) {
  // Playback changes even for a unit that stands, so its attack clip slows as well; only the
  // velocity depends on the state.
  anim->speed = slowRate * originalAnimSpeed;
  if (toVelocity && !IsStandAnimationState()) MoveBodyAt(originalSpeedMove * slowRate);
}

// animationCharacter is kept, so ResumeTornado can tell a runner, which moves on, from a unit that
// was standing.
void AnimationController::PauseTornado() {
  moveableUnit->tempPause = true;
  SetVelocity(0);
}

void AnimationController::ResumeTornado() {
  UpdateSlowRate();
  UpdateSpeedMove();
  moveableUnit->tempPause = false;
}

void AnimationController::AttackEvent() {
  // A frozen unit lands no blow, though the end of its attack is still passed on.
  if (!freezeActivated) mainBody->SendMessage("OnAnimationAttackEvent");
}

void AnimationController::AttackEndEvent() {
  mainBody->SendMessage("OnAnimationAttackEndEvent");
}

void AnimationController::DeathEvent() {
  mainBody->SendMessage("OnDeathEvent");
}

void AnimationController::ShowMeleeEffectHit() {
  mainBody->SendMessage("ShowMeleeEffectHit");
}

void AnimationController::RunEffect() {
  mainBody->SendMessage("ShowRunEffect");
}

void AnimationController::PlayIdleSound() {
  UnitSoundPlayer::Play(moveableUnit->unitId, UnitSoundPlayer::ActionID::IDLE);
}

void AnimationController::Bind(Binder& bind) {
  BIND_FIELD(anim);
  // OnCreate finds the unit and the body through mainBody, so it must be set by then.
  BIND_FIELD(mainBody);
  BIND_METHOD(AttackEvent);
  BIND_METHOD(AttackEndEvent);
  BIND_METHOD(DeathEvent);
  BIND_METHOD(ShowMeleeEffectHit);
  BIND_METHOD(RunEffect);
  BIND_METHOD(PlayIdleSound);
}

REGISTER_COMPONENT(AnimationController);
