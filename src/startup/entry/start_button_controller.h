// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

// The loading scene's start button. It only says that the game is loading: once that is over, the
// scene moves on by itself.
class StartButtonController : public Component {
 public:
  void Ready();

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;

  Ref<SceneObject> startText;
  Ref<SceneObject> loadingLabel;
};
