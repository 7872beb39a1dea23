// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/endless/endless_battle_start_button.h"

#include "battle_lobby/endless/endless_battle_lobby_scene_manager.h"
#include "platform/engine/binder.h"

// Passes one click on to the lobby and ignores others while bGameStart is up. The flag is set
// before StartGame because a failing start chain lowers it again; without a raid heart it stays
// down, so the button keeps working.
void EndlessBattleStartButton::OnClick() {
  if (bGameStart) return;
  EndlessBattleLobbySceneManager& lobby = EndlessBattleLobbySceneManager::Instance();
  bGameStart = lobby.IsStageGameAble();
  lobby.StartGame();
}

void EndlessBattleStartButton::StartAnimation() {
  Flourish("start_bt_atl_Animation", "Start_BT_Anim");
  for (const Ref<SceneObject>& object : disableObject) object->SetActive(false);
}

void EndlessBattleStartButton::Bind(Binder& bind) {
  FlourishingButton::Bind(bind);
  BIND_FIELD(disableObject);
}

REGISTER_COMPONENT(EndlessBattleStartButton);
