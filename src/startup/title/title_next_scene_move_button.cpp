// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/scene_manager.h"
#include "platform/engine/binder.h"
#include "platform/ui/tap_area.h"

// The title's full-screen touch area. It takes one touch, and leads on to the loading.
class TitleNextSceneMoveButton : public Component {
 public:
  void OnClick() {
    Get<TapArea>()->SetEnabled(false);
    CallAfter(kMoveDelay, "InvokeSceneMove", [this] { InvokeSceneMove(); });
  }

  void InvokeSceneMove() { SceneManager::Instance().LoadScene(Define::SceneIndex::ENTRY_SCENE); }

  void Bind(Binder& bind) override { BIND_METHOD(OnClick); }

 private:
  static constexpr float kMoveDelay = 0.5f;
};
REGISTER_COMPONENT(TitleNextSceneMoveButton);
