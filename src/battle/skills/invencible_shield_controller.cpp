// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/skills/invencible_shield_controller.h"

#include "framework/core/zeto_util.h"
#include "platform/engine/binder.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace {

// Fits a shield to a unit's sprite and draws it one step in front. A shield with a sprite is
// refitted on every Update, while one made only of particles is sized once in Start.
// unitSpriteRender has to be set before Start, which otherwise does nothing.
constexpr Vec2 kScalePerBodySize{0.5f, 1 / 2.7f};
constexpr Vec2 kLeastSpriteScale{1, 1.15f};
constexpr float kParticleSizePerBodyHeight = 1.85f;
constexpr float kLeastParticleScale = 0.85f;

}  // namespace

void InvencibleShieldController::Start() {
  if (!unitSpriteRender) return;

  ZetoUtil::ChangeLayersRecursively(Owner(), unitSpriteRender->SortingLayer());
  for (const auto& renderer : Owner().GetAllInChildren<Renderer>(true)) {
    renderer->SetSortingLayer(unitSpriteRender->SortingLayer());
    renderer->sortingOrder = unitSpriteRender->sortingOrder + 1;
  }

  if (shieldSpriteRender) {
    FitSprite();
  } else if (particleSystem && particleSystem->startSize > 0) {
    const float size = unitSpriteRender->WorldBounds().height * kParticleSizePerBodyHeight;
    // A body 2 high wants particles of 3.7; with a startSize of 4 the scale is 0.925. A body 1
    // high would give 0.46 and is held at 0.85. The check above keeps a zero startSize out of the
    // division.
    shieldScale.y = std::max(kLeastParticleScale, size / particleSystem->startSize);
  }
  // This multiplies the sizes in place, so it may run only once. For a sprite shield the factor
  // comes from FitSprite.
  for (const auto& system : Owner().GetAllInChildren<ParticleSystem>(true)) {
    system->startSize *= shieldScale.y;
  }
}

void InvencibleShieldController::Update() {
  if (unitSpriteRender && shieldSpriteRender) FitSprite();
}

void InvencibleShieldController::FitSprite() {
  // With upScale 1, a body of 3 by 2.7 gives 1.5 by 1, and the height is then raised to the least
  // value, 1.15.
  const Vec2 fitted = unitSpriteRender->WorldBounds().Size() * upScale * kScalePerBodySize;
  shieldScale = {std::max(fitted.x, kLeastSpriteScale.x), std::max(fitted.y, kLeastSpriteScale.y),
                 1};
  shieldSpriteRender->Owner().SetLocalScale(shieldScale);
}

void InvencibleShieldController::DeleteSystem() {
  if (particleSystem) particleSystem->Stop();
  Owner().Destroy();
}

void InvencibleShieldController::Bind(Binder& bind) {
  BIND_OPTIONAL(particleSystem);
  BIND_OPTIONAL(shieldSpriteRender);
}

REGISTER_COMPONENT(InvencibleShieldController);
