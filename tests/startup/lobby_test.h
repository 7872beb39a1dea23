// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/core/scene_manager.h"
#include "framework/player/user_info_manager.h"
#include "start_up_test.h"

// Starts with a new player in the home lobby, past the tutorial.
class LobbyTest : public StartUpTest {
 protected:
  LobbyTest() {
    Register();
    Play("record tutorial_step 85");
    User().TutorialStep = 85;
    Play("include tests/journeys/steps/enter.play");
  }

  static UserInfoManager& User() { return UserInfoManager::Instance(); }

  // Opens the lobby again, as a return from that scene does.
  void ReturnFrom(Define::SceneIndex scene) {
    SceneManager::Instance().prevSceneIndex_ = scene;
    Scene::Load(static_cast<int>(Define::SceneIndex::LOBBY_SCENE));
    RunSeconds(0.5);
  }

  void Reopen() { ReturnFrom(Define::SceneIndex::LOBBY_SCENE); }
};
