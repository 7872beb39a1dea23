// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/start/battle_start_button.h"

#include "battle_lobby/lobby/battle_lobby_scene_manager.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_texture.h"

// Runs the lobby's start button: it takes on its event pictures at the start, hands a press to the
// lobby and plays the send-off.
void BattleStartButton::Start() {
  FlourishingButton::Start();
  const bool isEvent =
      GlobalSceneDataManager::Instance().currentBattleType == Define::BattleType::EVENT;
  // Both pictures are replaced together, so a button with fewer than two textures keeps its own.
  if (!isEvent || buttonUiTexture.size() < 2) return;
  buttonUiTexture[0]->picture = eventTexture.at(0);
  buttonUiTexture[1]->picture = eventTexture.at(1);
}

void BattleStartButton::OnClick() {
  if (bGameStart) return;
  SceneManager::Instance().ActivateMask();
  BattleLobbySceneManager& lobby = BattleLobbySceneManager::Instance();
  // Stays false when the lobby finds the stage unplayable, so the player can press again;
  // StartGame is called either way.
  bGameStart = lobby.IsStageGameAble();
  lobby.StartGame(false);
}

void BattleStartButton::StartAnimation() {
  PutBehind(TeamEditlPanel);
  Flourish("default", "default");
}

void BattleStartButton::Bind(Binder& bind) {
  FlourishingButton::Bind(bind);
  BIND_OPTIONAL(TeamEditlPanel);
  BIND_FIELD(eventTexture);
  BIND_FIELD(buttonUiTexture);
}

REGISTER_COMPONENT(BattleStartButton);
