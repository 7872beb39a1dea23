// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/units/moveable_unit.h"

#include "battle/attack_scripts/tween_animation_controller.h"
#include "battle/effects/unit_sound_player.h"
#include "battle/flow/game_manager.h"
#include "battle/units/unit_manager.h"
#include "framework/catalogue/unit_info_for_battle.h"
#include "framework/ui/ui_spawn_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/engine/input.h"
#include "platform/physics/physics_body.h"
#include "platform/text/format.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_progress_bar.h"

namespace {

using Animation = AnimationController::AnimationCharacter;
using State = Unit::UNIT_LOGIC_STATE;

// Runs a walking unit from setup through its states to its release. Update steps the state held in
// state_, and SetState performs the entry work of each new state, so timers, animations and
// knockback start there. Damage feeds the same machine: a hit leads to STUN or DIE, and both slide
// the body backwards. Some states end outside Update, through an animation event or a named timed
// call, so a change to one path has to keep the others in step.
constexpr float kSlideSeconds = 0.2f;
constexpr float kDeathSlide = 1;

// A bar may lack the label, but a descendant with this name has to carry a UILabel.
void SetLabel(const SceneObject& bar, std::string_view name, const std::string& text) {
  if (const Ref<SceneObject> label = bar.FindDescendant(name)) label->Get<UILabel>()->SetText(text);
}

}  // namespace

// Without unit info the setup stops early and bSettingComplete stays false, which keeps Update
// from running a state that needs Stats().
void MoveableUnit::OnUnitSetting() {
  InitReferences();
  originalColor = Color::White();
  ClearMagicStates();
  currentTargetUnit_ = nullptr;
  isPaused = false;
  bSettingComplete = false;
  if (!unitInfo_) return;

  SetHp(Stats().currentLvHp, 0);
  unitController_->Reset();
  unitController_->SetSpeedMove(static_cast<float>(Stats().GetMoveSpeed()));
  SetState(State::MOVE);
  bSettingComplete = true;
}

// The attack point and the tween controller are optional, and their users test for them.
// unitController_ must already be set, as it is dereferenced here.
void MoveableUnit::InitReferences() {
  body_ = Get<PhysicsBody>();
  attackPointTransform = Owner().FindDescendant("attackpoint");
  tweenAnimationController_ = unitController_->Get<TweenAnimationController>();
}

const UnitInfoForBattle& MoveableUnit::Stats() const {
  if (!unitInfo_) throw std::logic_error("the unit has no stats");
  return *unitInfo_;
}

void MoveableUnit::Update() {
  if (!bSettingComplete || IsDie() || isPaused) return;
  // IDLE is entered again on each paused frame, which zeroes curTime, so the whole attack interval
  // starts over once the pause is lifted. isPaused above leaves state and timer alone.
  if (tempPause) return SetState(State::IDLE);

  // A development aid.
  if (Input::WasKeyPressed("D")) SetState(State::STUN);
  StepState();
}

// ATTACK ends with its clip's event, and STUN with a timed call.
void MoveableUnit::StepState() {
  if (state_ == State::MOVE) {
    curTime += Time::Delta();
    if (CheckValidMyPosition() && CheckEnemyInMySight()) return SetState(State::ATTACK);
    // A body that has come to a stop enters MOVE again, which selects the run animation anew.
    if (body_->velocity.x == 0) SetState(State::MOVE);
  } else if (state_ == State::IDLE) {
    CountSlowedTime();
    // The attack speed is a waiting time, so a higher value means fewer attacks. At 1.5 the unit
    // leaves IDLE on the first frame after curTime passes 1.5.
    if (Stats().GetAttackSpeed() < curTime) SetState(State::MOVE);
  } else if (state_ == State::ATTACK) {
    CountSlowedTime();
  } else if (state_ == State::STUN) {
    if (curTime > Stats().GetStunTime()) SetState(State::MOVE);
  }
}

// With a slow rate of 0.5, a frame of 0.02 seconds adds only 0.01, so an interval of 2 lasts about
// 4 seconds.
void MoveableUnit::CountSlowedTime() {
  const bool slowed = HasMagicState(UNIT_MAGIC_STATE::SLOW);
  curTime += Time::Delta() * (slowed ? unitController_->SlowRate() : 1);
}

// Entry work runs even when the state does not change, so setting the same state again restarts
// its timer and animation. An exhibition unit ignores the call and keeps its state.
void MoveableUnit::SetState(UNIT_LOGIC_STATE changeState) {
  if (IsExhibitionUnit()) return;

  state_ = changeState;
  switch (state_) {
    case State::MOVE:
      curTime = 0;
      // With an enemy already in reach the run is not selected, since the next step goes straight
      // to ATTACK.
      if (!CheckEnemyInMySight() || !CheckValidMyPosition()) SelectUnlessFrozen(Animation::run);
      break;
    case State::IDLE:
      curTime = 0;
      SelectUnlessFrozen(Animation::idle);
      break;
    case State::STUN:
      curTime = 0;
      Stun();
      break;
    case State::ATTACK:
      Attack();
      break;
    case State::DIE:
      // The script is stopped before the death slide, because SlideBack measures from the current
      // position.
      StopAttackScript();
      DieUnit();
      break;
    case State::IDLE_REPEAT:
      // StepState has no branch for this state, so the unit idles until another SetState call.
      Tween::Stop(Owner());
      SelectUnlessFrozen(Animation::idle);
      break;
    case State::NOTHING:
      break;
  }
}

void MoveableUnit::SelectUnlessFrozen(Animation animation) {
  if (!IsFreezeState()) unitController_->SelectAnimation(animation);
}

// Only the opponents' closest unit is tested, and a distance equal to the range counts as in
// sight. The unitInfo_ test avoids the exception from Stats().
bool MoveableUnit::CheckEnemyInMySight() const {
  if (!unitInfo_) return false;
  const UnitManager& opponents = GetTeamManager()->Opponents();
  const Ref<Unit> front = opponents.GetClosestUnit();
  if (opponents.GetCurrentUnitCount() == 0 || !front) return false;
  return Stats().GetAttackRange() >= DistanceTo(front->GetPosition());
}

bool MoveableUnit::CheckValidMyPosition() const {
  const float own = GetTeamManager()->GetTowerUnit()->GetPosition().x;
  const float other = GetTeamManager()->Opponents().GetTowerUnit()->GetPosition().x;
  const float x = GetPosition().x;
  // The side is told from the towers' order. With its own tower at -8 and the other at 8, x = -9
  // is invalid; with the towers swapped, x = 9 is.
  return own < other ? x >= own : x <= own;
}

void MoveableUnit::Attack() {
  UnitSoundPlayer::Play(unitId, UnitSoundPlayer::ActionID::ATTACK);
  // The target is fixed here and struck later by OnAnimationAttackEvent, which has to allow for
  // its being gone or dead by then.
  currentTargetUnit_ = GetTeamManager()->Opponents().GetClosestUnit();
  unitController_->SelectAnimation(Animation::attack);
  if (tweenAnimationController_) tweenAnimationController_->targetUnit = currentTargetUnit_;
}

void MoveableUnit::StopAttackScript() {
  if (tweenAnimationController_) tweenAnimationController_->StopAnimation();
}

void MoveableUnit::Damage(int atkDamage) {
  if (IsDie() || bNodamage_ || !GameManager::Instance().IsGamePlaying()) return;

  const int before = hp_;
  hp_ = std::max(0, hp_ - atkDamage);
  RefreshHPBar();

  const int half = maxHp_ / 2;
  // The hit must cross the half mark, so later hits below it do not stun again. With 100 hit
  // points, a fall from 60 to 45 stuns, one from 45 to 30 does not, and one from 60 to 0 kills
  // instead.
  const bool fellBelowHalf = before >= half && hp_ < half;
  if (IsDie()) {
    Die();
  } else if (fellBelowHalf) {
    SetState(State::STUN);
  }
  if (IsDie() || fellBelowHalf) UnitSoundPlayer::Play(unitId, UnitSoundPlayer::ActionID::STUN);
  // The flash follows Die, which cancels timed calls. Made earlier, it would lose its reset and
  // leave the body red.
  FlashDamageColor();
}

void MoveableUnit::Stun() {
  // A frozen unit gets no knockback and no timed end of STUN; InvokeResetFreeze puts it back to
  // MOVE.
  if (IsFreezeState()) return;
  StopAttackScript();
  ShowStunEffect();
  FallDownAnimation();
}

void MoveableUnit::FallDownAnimation() {
  unitController_->SelectAnimation(Animation::hurt);
  SlideBack(static_cast<float>(Stats().GetFalldownDistance()), [this] { OnKnockbackEnd(); });
}

void MoveableUnit::OnKnockbackEnd() {
  unitController_->SelectAnimation(Animation::idle);
  // The stun time counts from the end of the slide, so the unit is held for kSlideSeconds longer
  // than that.
  CallAfter(static_cast<float>(Stats().GetStunTime()), "InvokeStunEnd",
            [this] { SetState(State::MOVE); });
}

void MoveableUnit::Die() {
  HideHPBar();
  SetState(State::DIE);
  // This drops a pending end of stun, which would set a dead unit walking.
  CancelTimedCalls();
}

void MoveableUnit::DieUnit() {
  unitController_->SelectAnimation(Animation::death);
  SlideBack(kDeathSlide, {});
}

void MoveableUnit::SlideBack(float distance, std::function<void()> onEnd) {
  // Back is against direction: from x = 5 a distance of 2 ends at 3 when direction is 1, and at 7
  // when it is -1.
  const Vec3 end = GetPosition() - Vec3(distance * static_cast<float>(direction), 0, 0);
  Tween::MoveTo(Owner(), end,
                {.time = kSlideSeconds, .ease = "easeOutExpo", .onComplete = std::move(onEnd)});
}

void MoveableUnit::OnFadeOutUpdate(float alpha) {
  SetSpriteColor(Color::White().WithAlpha(alpha));
  // The release comes last, so nothing here touches the unit after the manager has taken it back.
  if (alpha <= 0) GetTeamManager()->ReleaseUnit(this);
}

void MoveableUnit::UnitStatusApply() {
  // Other stats are read at each use, but the controller was given the speed at setup and has to
  // be told of a change.
  unitController_->SetBuff(static_cast<float>(Stats().GetMoveSpeed()));
}

void MoveableUnit::ShowHPBar(Ref<UIProgressBar> bar) {
  if (bar) {
    hpSlider = bar;
  } else if (!hpPos || !hpSlider) {
    hpPos = SceneObject::Create("hpPos", Owner());
    hpPos->SetPosition(PointNamed(kFootPoint));
    hpSlider = UISpawnManager::Instance().GuageBarSpawn(hpPos)->Get<UIProgressBar>();
  }
  hpSlider->Owner().SetActive(true);
  RefreshHPBar();
}

void MoveableUnit::HideHPBar() {
  if (hpSlider) hpSlider->Owner().SetActive(false);
}

void MoveableUnit::RefreshHPBar() {
  if (!hpSlider) return;
  hpSlider->SetValue(HpRate());
  SetLabel(hpSlider->Owner(), "current", FormatText("{0:N0}", hp_));
  SetLabel(hpSlider->Owner(), "max", FormatText("/{0:N0}", maxHp_));
}

void MoveableUnit::Bind(Binder& bind) {
  Unit::Bind(bind);
  BIND_FIELD(missileId);
  BIND_FIELD(num_missiles_to_shoot);
  BIND_FIELD(unitEffects);
  BIND_METHOD(OnAnimationAttackEvent);
  BIND_METHOD(OnAnimationAttackEndEvent);
  BIND_METHOD(ShowMeleeEffectHit);
  BIND_METHOD(ShowRunEffect);
  BIND_METHOD(AttackArea);
}

REGISTER_COMPONENT(MoveableUnit);
