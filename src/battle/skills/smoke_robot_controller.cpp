// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/binder.h"
#include "platform/engine/random.h"

// Sets off one of a group of smoke effects, at random, on a clip's cue.
class smokeRobotController : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(effectsGroup);
    BIND_METHOD(ShowSmoke);
  }

 private:
  void ShowSmoke() {
    effectsGroup->Child(Random::Range(0, effectsGroup->ChildCount()))->SetActive(true);
  }

  Ref<SceneObject> effectsGroup;
};

// In a template, a component starts with a capital.
using SmokeRobotController = smokeRobotController;
REGISTER_COMPONENT(SmokeRobotController);
