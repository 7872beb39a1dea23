// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/scene_buttons.h"

#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "platform/engine/binder.h"

// Turns clicks into scene requests to SceneManager. SceneMoveButton takes its target and delay
// from bound fields and honours one click, as nothing here sets bClicked back; the other two
// buttons answer every click.
void SceneMoveButton::OnClick() {
  if (std::exchange(bClicked, true)) return;
  SceneManager::Instance().LoadScene(index, true, SceneManager::kFadeTime, delayTime);
}

void SceneMoveButton::Bind(Binder& bind) {
  BIND_FIELD(index);
  BIND_FIELD(delayTime);
  BIND_METHOD(OnClick);
}

void BackButtonPreviousScene::OnClick() {
  // Asking for the level also takes the current scene off the history, so ask just once per click.
  const int level = GlobalSceneDataManager::Instance().GetPreviousSceneLevel();
  SceneManager::Instance().LoadScene(static_cast<Define::SceneIndex>(level));
}

void BackButtonPreviousScene::Bind(Binder& bind) {
  BIND_METHOD(OnClick);
}

void BackButtonToHomeScence::OnClick() {
  // This is a move forward in the history: from 3, 5 the lobby is put on top once loaded, and 5
  // stays below it.
  SceneManager::Instance().LoadScene(Define::SceneIndex::LOBBY_SCENE);
}

void BackButtonToHomeScence::Bind(Binder& bind) {
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(SceneMoveButton);
REGISTER_COMPONENT(BackButtonPreviousScene);
REGISTER_COMPONENT(BackButtonToHomeScence);
