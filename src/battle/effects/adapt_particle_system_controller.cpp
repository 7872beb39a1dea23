// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/effects/adapt_particle_system_controller.h"

#include "battle/stage/background_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/scene.h"
#include "platform/render/camera.h"
#include "platform/render/particles/particle_system.h"

namespace {

// A template's emission rate is meant for this much of the stage.
constexpr float kWidthPerRate = 10;

}  // namespace

// When anything it needs is absent, mainCamera stays unset and nothing is scaled. Update tests for
// that and then does nothing either.
void AdaptParticleSystemController::Start() {
  const Ref<ParticleSystem> particles = Get<ParticleSystem>();
  const Ref<BackgroundManager> background = Scene::FindFirst<BackgroundManager>();
  const Ref<SceneObject> cameraObject = Scene::FindByTag("MainCamera");
  if (!particles || !background || !cameraObject || !cameraObject->Get<Camera>()) return;

  mainCamera = cameraObject->Get<Camera>();
  sizeCamera = mainCamera->orthographicSize;
  sizeBackground = background->GetBackgroundWidthSize();
  Owner().SetLocalScale({sizeBackground, 1, 1});
  // Scales the template's own rate by a whole number: a width of 34 gives 3.4, rounded to 3, so
  // three times the particles. It multiplies in place and so must run once for each system.
  particles->rate *= std::nearbyint(sizeBackground / kWidthPerRate);
  SetPositionParticleSystem();
}

void AdaptParticleSystemController::Update() {
  // An exact comparison is enough, as sizeCamera is a plain copy of the camera's value. Only a
  // zoom moves the object again.
  if (!mainCamera || mainCamera->orthographicSize == sizeCamera) return;
  sizeCamera = mainCamera->orthographicSize;
  SetPositionParticleSystem();
}

// The stage runs from x = 0 to sizeBackground, with y = 0 at mid-height. With a width of 40 and a
// camera size of 5, TOP lands at (20, 5), BOTTOM at (20, -5) and RIGHT at (40, 0).
void AdaptParticleSystemController::SetPositionParticleSystem() {
  const auto place = [this](Vec3 angles, float x, float y) {
    Owner().SetLocalAngles(angles);
    Owner().SetPosition(Vec3(x, y, 1));
  };
  const float middle = sizeBackground / 2;
  switch (positionParticle) {
    case PositionParticleSystem::TOP:
      return place({90, 0, 0}, middle, sizeCamera);
    case PositionParticleSystem::BOTTOM:
      return place({-90, 0, 0}, middle, -sizeCamera);
    case PositionParticleSystem::MIDDLE:
      // Hands the present angles back, so this side alone keeps the tilt that the object already
      // has.
      return place(Owner().LocalAngles(), middle, 0);
    case PositionParticleSystem::LEFT:
      return place({0, 90, 90}, 0, 0);
    case PositionParticleSystem::RIGHT:
      return place({0, -90, 90}, sizeBackground, 0);
  }
}

void AdaptParticleSystemController::Bind(Binder& bind) {
  BIND_FIELD(positionParticle);
}

REGISTER_COMPONENT(AdaptParticleSystemController);
