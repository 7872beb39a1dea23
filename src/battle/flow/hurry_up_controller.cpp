// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/flow/hurry_up_controller.h"

#include "framework/services/sound_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/scene.h"
#include "platform/render/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace {

// Flies the messenger from one point to another with a stop on the way. InitHurryUp starts the
// first leg, Update watches the position in the view, and Alert halts the flight and shows the
// call. A timer then runs InvokeKarasuMove, whose finished tween destroys the object. InitHurryUp
// must come first, since it sets the phase and the target that the later steps read.
constexpr float kCrossingSeconds = 5;
constexpr float kCallSeconds = 2;
constexpr float kLeavingSeconds = 2;
// The part of the view's width in which it stops.
constexpr float kStopFrom = 0.5f;
constexpr float kStopBefore = 0.6f;

}  // namespace

void HurryUpController::InitHurryUp(Vec3 from, Vec3 to, int num_appereance) {
  // Counts from 1, because Alert subtracts 1 to find the sprite: phase 2 shows sprite 1. A number
  // outside the list makes at() throw.
  num_appereace_ = num_appereance;
  targetPosition = to;
  Owner().SetPosition(from);
  animator->Play("karasu_run");
  Tween::MoveTo(Owner(), to, {.time = kCrossingSeconds, .ease = "linear"});
  PlaySound();
}

void HurryUpController::RemoveRedAlert() {
  // Searches by name under the interface, where Alert put the overlay, because the messenger may
  // already be destroyed. Finding none is normal before the last phase.
  const Ref<SceneObject> overlay = Scene::FindByTag("cameraUI")->FindChild("redAlert");
  if (overlay) overlay->Destroy();
}

void HurryUpController::Update() {
  // The flag is never cleared, so the messenger does not stop again while it flies out through the
  // same window.
  if (bAlert) return;
  const float x = Camera::Main()->WorldToViewportPoint(Owner().Position()).x;
  if (x >= kStopFrom && x < kStopBefore) Alert();
}

void HurryUpController::Alert() {
  bAlert = true;
  // The first tween would otherwise go on moving the messenger during the call.
  Tween::Stop(Owner());
  textSpriteRender->sprite = sprite_appereance.at(num_appereace_ - 1);
  alertTextObject->SetActive(true);
  animator->Play("karasu");
  PlaySound();
  if (num_appereace_ == kLastPhase) {
    // Under the interface the overlay outlives the messenger, until RemoveRedAlert takes it away.
    redAlert->SetParent(Scene::FindByTag("cameraUI"));
    redAlert->SetActive(true);
  }
  CallAfter(kCallSeconds, "InvokeKarasuMove", [this] { InvokeKarasuMove(); });
}

void HurryUpController::PlaySound() {
  SoundManager::Instance().PlayEffect(SoundManager::KARASU_NAKI);
}

void HurryUpController::InvokeKarasuMove() {
  alertTextObject->SetActive(false);
  animator->Play("karasu_run");
  const auto arrive = [this] { OnCompleteKarasumove(); };
  Tween::MoveTo(Owner(), targetPosition,
                {.time = kLeavingSeconds, .ease = "linear", .onComplete = arrive});
}

void HurryUpController::Bind(Binder& bind) {
  BIND_FIELD(redAlert);
  BIND_FIELD(animator);
  BIND_FIELD(alertTextObject);
  BIND_FIELD(sprite_appereance);
  BIND_FIELD(textSpriteRender);
  BIND_METHOD(PlaySound);
}

REGISTER_COMPONENT(HurryUpController);
