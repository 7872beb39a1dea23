// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>

#include "platform/engine/component.h"

class Camera;

// Stretches its object's particle system, such as snow, over the whole stage from one of its sides.
class AdaptParticleSystemController : public Component {
 public:
  enum class PositionParticleSystem { TOP, BOTTOM, MIDDLE, LEFT, RIGHT };
  BOOST_DESCRIBE_NESTED_ENUM(PositionParticleSystem, TOP, BOTTOM, MIDDLE, LEFT, RIGHT)

  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void Update() override;
  void SetPositionParticleSystem();

  PositionParticleSystem positionParticle = PositionParticleSystem::TOP;
  float sizeBackground = 0;
  float sizeCamera = 0;
  Ref<Camera> mainCamera;
};
