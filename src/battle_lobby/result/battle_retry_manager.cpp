// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/result/battle_retry_manager.h"

#include "battle_lobby/result/battle_result_main_panel.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/core/screen_hooks.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"

// Starts the same battle again at the difficulty kept in the result panel, by setting hooks on a
// BattleStartChain and reacting to how it ends. Acceptance leads to the loading scene after a
// short delay, a stop leads to the lobby, and granted stamina calls this method again as a free
// battle. The chain component is reused between runs, so the hooks are set anew before each Run.
void BattleRetryManager::RetryGame(bool freeBattle) {
  const int difficulty = battleResultMainPanel->GetResultData().difficulty;
  CLog::Log(std::to_string(difficulty));

  const Ref<BattleStartChain> chain = Owner().GetOrAdd<BattleStartChain>();
  chain->onAccepted = [this, freeBattle] { OnAccepted(freeBattle); };
  chain->onStopped = WhileAlive(&BattleRetryManager::OnReturnLobby);
  // The new run replaces these hooks, so it must not start from inside one.
  chain->onStaminaGranted = [this] { CallAfter(0, "RetryGame", [this] { RetryGame(true); }); };
  chain->Run({.difficulty = static_cast<Define::BattleDifficulty>(difficulty)}, freeBattle);
}

void BattleRetryManager::OnAccepted(bool freeBattle) {
  if (!freeBattle) GlobalSceneDataManager::Instance().selectHelperInfo.reset();
  CallAfter(BattleStartChain::kSendOffSeconds, "InvokeBattleLoadingScene",
            [this] { InvokeBattleLoadingScene(); });
}

void BattleRetryManager::InvokeBattleLoadingScene() {
  SceneManager::Instance().LoadScene(Define::SceneIndex::BATTLE_LOADING_SCENE, false);
}

void BattleRetryManager::OnReturnLobby(BattleStartChain::Stop reason) {
  using enum BattleStartChain::Stop;
  GlobalSceneDataManager& shared = GlobalSceneDataManager::Instance();
  // The failure is already taking the player to the title.
  if (shared.bLogout_) return;
  // These two stops keep the battle data; the others wipe it before the lobby loads.
  if (reason != kVideoDeclined && reason != kRaidRefused) shared.ClearBattleData();
  SceneManager::Instance().LoadScene(Define::SceneIndex::LOBBY_SCENE);
}

void BattleRetryManager::Bind(Binder& bind) {
  BIND_FIELD(battleResultMainPanel);
}

REGISTER_COMPONENT(BattleRetryManager);

INSTALL_HOOKS(BattleRetry) {
  // A retry asked for through the hook begins as a paid one; only onStaminaGranted passes true.
  ScreenHooks::Get().retryBattle.Install([] { BattleRetryManager::Instance().RetryGame(false); });
}
