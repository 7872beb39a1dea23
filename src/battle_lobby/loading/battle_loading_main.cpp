// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/loading/battle_loading_main.h"

#include "battle/prefabs/battle_assets.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/network_error_dlg.h"
#include "platform/engine/binder.h"
#include "platform/engine/resources.h"

using Define::SceneIndex;

// Loads the battle's assets and then moves on to the battle scene. A failed load opens a dialog
// whose retry runs Load again and whose cancel returns to the lobby. Both exits go through MoveTo,
// which waits for a running fade to end before it asks for the scene.
void BattleLoadingMain::Load() {
  LoadBattleAssets(WhileAlive([this] { StartTask(MoveTo(SceneIndex::BATTLE_SCENE, false)); }),
                   WhileAlive(&BattleLoadingMain::OfferRetry));
}

void BattleLoadingMain::OfferRetry() {
  const Ref<NetworkErrorDlg> dialog = NetworkErrorDlg::Open();
  dialog->SetRetryInfo(WhileAlive(&BattleLoadingMain::Load), "battle_assets", false);
  dialog->onCancel = WhileAlive([this] { StartTask(MoveTo(SceneIndex::LOBBY_SCENE, true)); });
}

// A request made during the fade into this scene would be dropped.
Task BattleLoadingMain::MoveTo(SceneIndex scene, bool fade) {
  co_await WaitUntil([] { return !SceneManager::Instance().IsFading(); });
  SceneManager::Instance().LoadScene(scene, fade);
}

void BattleLoadingMain::Clear() {
  BattleAssets& assets = BattleAssets::Loaded();
  // Fields not named here return to their defaults, so only the stage background survives.
  // Unloading must follow, since assets still referenced would count as used.
  assets = {.stageBgMngOb_ = assets.stageBgMngOb_};
  Resources().UnloadUnused();
}

REGISTER_COMPONENT(BattleLoadingMain);
