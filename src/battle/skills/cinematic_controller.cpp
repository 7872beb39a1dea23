// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/skills/cinematic_controller.h"

#include "battle/flow/game_manager.h"
#include "battle/units/unit_manager.h"
#include "framework/core/zeto_util.h"
#include "platform/engine/binder.h"
#include "platform/render/camera.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace {

// Hangs a background sprite and its particles on the main camera, sized to the view, and fires the
// skill callback once they are in place. OnCreate keeps the sprite's alpha as the fade target,
// Start lays everything out and begins the fade, and LateUpdate repeats the layout when the view
// changes size. DeleteCinematic looks among the camera's children, so it finds only backgrounds
// that Start has already attached there.
constexpr char kSortingLayer[] = "Units0";
constexpr int kBackgroundOrder = -2;
constexpr int kParticleOrder = -1;
constexpr float kParticleLift = 1.5f;
constexpr float kParticleZ = 10;
constexpr float kRemovalSeconds = 0.5f;

// orthographicSize is half the view's height: a size of 5 at an aspect of 1.5 gives a view of 15
// by 10.
Vec2 ViewSize(const Camera& camera) {
  return Vec2(Screen::Aspect(), 1) * camera.orthographicSize * 2.0f;
}

}  // namespace

void CinematicController::OnCreate() {
  // Hides the sprite until the fade starts, while its own alpha is kept as the level to fade to.
  maxAlpha = std::exchange(background->color.a, 0);
}

void CinematicController::Start() {
  mainCamera = Camera::Main();
  Owner().SetParent(mainCamera->Owner());
  Owner().SetLocalPosition(Vec3(0, 0, 1));
  ZetoUtil::SetChildsLayerOrder(gameObjectParticleSystem->Owner(), kParticleOrder, kSortingLayer);
  ZetoUtil::SetChildsLayerOrder(background->Owner(), kBackgroundOrder, kSortingLayer);
  playerTowerPos = GameManager::Instance().GetPlayerUnitManager()->GetTowerUnit()->GetPosition();
  LayOut();

  Fade(0, maxAlpha);
  gameObjectParticleSystem->Play();
  // The handler is called unchecked, so it must be set before Start runs; an empty std::function
  // would throw.
  handlerCallActiveSkill();
}

void CinematicController::LateUpdate() {
  // The camera is null until Start has run.
  if (mainCamera && ViewSize(*mainCamera) != laidOutFor_) LayOut();
}

void CinematicController::LayOut() {
  const Vec2 view = ViewSize(*mainCamera);
  laidOutFor_ = view;
  background->Owner().SetLocalPosition(Vec3(-view / 2.0f, 0));
  background->Owner().SetLocalScale(Vec3(view * pixelsToUnits, 1));

  // A weakening fills the air from the ground up; the others rise from one line.
  const bool fillsAir = animationType == LeaderSkillController::AnimationType::ENEMY_WEAKER;
  // Height from the tower's base line to the top of the view. With the camera at y 0, a view 10
  // high and the tower at -3, it is 8, so the lift is 4 and the particles centre on y 1.
  const float air = mainCamera->Owner().Position().y + view.y / 2 - playerTowerPos.y;
  const float lift = fillsAir ? air / 2 : kParticleLift;
  SceneObject& particles = gameObjectParticleSystem->Owner();
  particles.SetLocalScale({view.x, fillsAir ? air : 1, 1});
  particles.SetLocalPosition(Vec3(0, playerTowerPos.y + lift, kParticleZ));
}

void CinematicController::Fade(float from, float to) {
  // Ends a fade still under way, so that two tweens never write the alpha in turn.
  Tween::Stop(Owner());
  Tween::ValueTo(Owner(), from, to, [this](float alpha) { OnFadeOutUpdate(alpha); },
                 {.time = fadeInTime, .ease = "linear"});
}

void CinematicController::OnFadeOutUpdate(float alpha) {
  background->color.a = alpha;
}

void CinematicController::DestroyAnimation() {
  // Several skills may end while this background fades; a second call would start the fade again
  // from full alpha.
  if (std::exchange(leaving_, true)) return;
  Fade(maxAlpha, 0);
  gameObjectParticleSystem->Stop();
  // Must outlast the fade: 0.5 seconds covers the default fadeInTime of 0.25.
  Owner().DestroyAfter(kRemovalSeconds);
}

void CinematicController::DeleteCinematic() {
  for (const auto& cinematic : Camera::Main()->Owner().GetAllInChildren<CinematicController>()) {
    cinematic->DestroyAnimation();
  }
}

void CinematicController::Bind(Binder& bind) {
  BIND_FIELD(background);
  BIND_FIELD(gameObjectParticleSystem);
  BIND_FIELD(pixelsToUnits);
  BIND_FIELD(fadeInTime);
}

REGISTER_COMPONENT(CinematicController);
