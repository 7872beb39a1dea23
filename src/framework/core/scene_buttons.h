// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Buttons that change the scene. Each answers the click of its own object; no handler is needed.

#include "network/shared/scene_index.h"
#include "platform/engine/component.h"

// Goes to one scene, once.
class SceneMoveButton : public Component {
 public:
  void OnClick();
  void Bind(Binder& bind) override;

 private:
  Define::SceneIndex index = Define::SceneIndex::LOBBY_SCENE;
  float delayTime = 0;
  bool bClicked = false;
};

// Goes back along the history of scenes.
class BackButtonPreviousScene : public Component {
 public:
  void OnClick();
  void Bind(Binder& bind) override;
};

// Goes to the home lobby.
class BackButtonToHomeScence : public Component {
 public:
  void OnClick();
  void Bind(Binder& bind) override;
};
