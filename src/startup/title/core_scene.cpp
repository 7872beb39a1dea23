// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/scene_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/engine.h"

// Sets the engine up and leaves the first scene for the splash screens.
class CoreScene : public Component {
 private:
  static constexpr int kFrameRate = 60;

  void OnCreate() override {
    Engine::Get().targetFrameRate = kFrameRate;
    Engine::Get().runInBackground = true;
  }

  void Start() override {
    SceneManager::Instance().LoadScene(Define::SceneIndex::OPENNING_SCENE, false);
  }
};
REGISTER_COMPONENT(CoreScene);
