// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/skills/skill_animation_controller.h"

#include "battle/flow/game_manager.h"
#include "battle/prefabs/prefab_manager.h"
#include "battle/units/unit_manager.h"
#include "battle/waves/enemies_spawn_manager.h"
#include "framework/core/time_scale_controller.h"
#include "framework/core/zeto_util.h"
#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/engine/scene.h"
#include "platform/engine/template.h"
#include "platform/render/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_label.h"

namespace {

// Runs the course of a timed show: held for a tap, then effect, countdown, warning and end.
// InitVars places the show and prepares the seconds label, Present stops the battle, and
// StartAnimation goes through BeginEffect, which lets the battle run again and calls
// DoSkillSelected. From then on Update counts down and hands each frame to OnCountdown. The shows
// share one count of those on screen, raised in InitVars and lowered in RemoveObject, from which
// the older ones work out where to step aside.
constexpr char kMoveTween[] = "skillMove";
constexpr float kShowY = -1;
constexpr Vec3 kRise{0, 0.75f, 0};
constexpr Vec3 kStepAside{4.5f, 0, 0};
constexpr float kSceneryScale = 0.75f;
constexpr int kSceneryOrder = 5;
constexpr int kMaxShows = 3;
constexpr float kRemovalSeconds = 0.5f;

// A show of 15 seconds starts its warning when 5 are left.
constexpr float kWarningShare = 1.0f / 3;
constexpr Color kWarningColor{1, 0, 0, 1};
constexpr Vec3 kWarningScale{1.2f};
constexpr float kBlinkSeconds = 2;
constexpr float kBlinkGap = 0.3f;

struct ShowCount {
  int num_animations = 0;
};

int& ShowsOnScreen() {
  return PerRun<ShowCount>().num_animations;
}

}  // namespace

void SkillAnimationController::PauseGame() {
  Instantiate(PrefabManager::Instance().GetGeneralPrefab("PauseAnimationPanel"),
              Scene::FindByTag("cameraUI"));
  EnemiesSpawnManager::Instance().stopSpawningUnits = true;
  TimeScaleController::AddTimeScale(TimeScaleController::kCinematic, 0);
}

void SkillAnimationController::ResumeGame() {
  EnemiesSpawnManager::Instance().stopSpawningUnits = false;
  if (const Ref<SceneObject> panel = Scene::Find("PauseAnimationPanel(Clone)")) {
    // Inactive, so that a second call in this frame finds the next panel.
    panel->SetActive(false);
    panel->Destroy();
  }
  TimeScaleController::RestoreTimeScale(TimeScaleController::kCinematic);
}

void SkillAnimationController::ForgetShows() {
  ShowsOnScreen() = 0;
}

void SkillAnimationController::InitVars() {
  Owner().SetPosition(Vec3(Camera::Main()->Owner().Position().x, kShowY, 0));
  destAnimation = Owner().Position() + kRise;
  timeAnimation = timeSkill;
  if (const Ref<SceneObject> label = Scene::Find(idTimeLabelSkill)) {
    secondsLabelButton = label->Get<UILabel>();
    // GeneralUpdate leaves the label red and enlarged after a countdown, so colour and size are
    // set back here. Alpha 0 hides it until BeginEffect.
    secondsLabelButton->color = Color::White().WithAlpha(0);
    label->SetLocalScale(Vec3(1));
  }
  // Raised before the others are checked, because UpdatePositionAnimation picks the side by the
  // new count.
  ShowsOnScreen() = std::min(ShowsOnScreen() + 1, kMaxShows);
  CheckPositionAnimation();
}

void SkillAnimationController::CheckPositionAnimation() {
  for (const auto& other : Scene::FindAll<SkillAnimationController>()) {
    if (other->idTimeLabelSkill != idTimeLabelSkill) other->UpdatePositionAnimation();
  }
}

// The second show pushes the first to the left, and the third pushes the second to the right.
void SkillAnimationController::UpdatePositionAnimation() {
  // Without the stop, a running move would carry the show back to destAnimation.
  Tween::StopNamed(kMoveTween);
  // The flag lets a show step aside once: with the centre at x 10, the first goes to 5.5 when the
  // second appears and stays there when the third sends the second to 14.5.
  if (!std::exchange(inTheCenter, false)) return;
  if (ShowsOnScreen() == kMaxShows) Owner().SetPosition(destAnimation + kStepAside);
  if (ShowsOnScreen() == kMaxShows - 1) Owner().SetPosition(destAnimation - kStepAside);
}

void SkillAnimationController::Present(const std::string& state) {
  PauseGame();
  animation->SetActive(true);
  invitation->SetActive(true);
  animator->Play(state);
}

void SkillAnimationController::StartAnimation() {
  // The panel's tap reaches all tagged shows, including those whose countdown already runs.
  if (!waitingForTap_) return;
  BeginEffect();
  invitation->SetActive(false);
  ZetoUtil::SetChildsLayerOrder(*animation, kSceneryOrder, "Background");
  Tween::ScaleTo(Owner(), Owner().LocalScale() * kSceneryScale, {.time = 1});
  Tween::MoveTo(Owner(), destAnimation, {.time = 1, .name = kMoveTween});
}

void SkillAnimationController::BeginEffect() {
  waitingForTap_ = false;
  startAnimation = true;
  if (secondsLabelButton) {
    secondsLabelButton->SetAlpha(1);
    // The used button has dimmed everything on it.
    secondsLabelButton->tint = Color::White();
  }
  ResumeGame();
  DoSkillSelected();
}

// GeneralUpdate may clear startAnimation, yet OnCountdown still runs in that frame, so a derived
// show sees the end as a timeAnimation of 0 or less.
void SkillAnimationController::Update() {
  if (!startAnimation) return;
  GeneralUpdate();
  OnCountdown();
}

void SkillAnimationController::GeneralUpdate() {
  timeAnimation -= Time::Delta();
  if (secondsLabelButton) secondsLabelButton->SetText(std::to_string(std::lround(timeAnimation)));

  // Checked before the end, so that even one long frame that passes both marks starts the blinking
  // before it stops it.
  if (blinkingUnits && timeAnimation <= timeSkill * kWarningShare) {
    blinkingUnits = false;
    BlinkUnitsControl();
    if (secondsLabelButton) {
      secondsLabelButton->color = kWarningColor;
      secondsLabelButton->Owner().SetLocalScale(kWarningScale);
    }
  }
  if (timeAnimation > 0) return;
  startAnimation = false;
  StopBlinkControl();
  if (secondsLabelButton) secondsLabelButton->SetAlpha(0);
}

UnitManager& SkillAnimationController::AffectedTeam() const {
  return *GameManager::Instance().GetEnemyUnitManager();
}

void SkillAnimationController::BlinkUnitsControl() {
  AffectedTeam().BlinkAllUnits(kBlinkSeconds, kBlinkGap);
}

void SkillAnimationController::StopBlinkControl() {
  AffectedTeam().StopBlinkAllunits();
}

void SkillAnimationController::RemoveObject() {
  Tween::Stop(Owner());
  // The count falls at once, though the object stays for another half second.
  --ShowsOnScreen();
  Owner().DestroyAfter(kRemovalSeconds);
}

void SkillAnimationController::Bind(Binder& bind) {
  BIND_FIELD(animator);
  BIND_FIELD(animation);
  BIND_FIELD(invitation);
  BIND_METHOD(RemoveObject);
}
