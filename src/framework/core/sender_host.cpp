// SPDX-License-Identifier: GPL-3.0-or-later
// The framework as the sender's host: the dialogs, scenes and flags that the sender asks for.

#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/network_error_dlg.h"
#include "framework/services/backend_auth_service.h"
#include "network/client/sender_hooks.h"

namespace {

// Connects the network sender to the framework by filling its hooks with functions that open
// dialogs, change scenes and read or change shared flags. The sender thus calls upwards without
// including these classes. Dialog answers and retries travel back through the callbacks that it
// passes in.
void ShowDialog(std::string_view dialog, std::optional<std::string> text,
                SenderHooks::ButtonCallback callback) {
  Dialog::Comment comment;
  comment.text = std::move(text);
  DialogManager::Instance().AddDialog(dialog, comment, std::move(callback));
}

void LoadTitle() {
  // Must come before LoadScene, which reads the flag: while it is set, the change first waits for
  // the server's time and may end in the day-change message instead.
  GlobalSceneDataManager::Instance().isReachLobby = false;
  SceneManager::Instance().LoadScene(Define::SceneIndex::TITLE_SCENE, false);
}

// Asking uses up the permission. A call that gets true also starts the suspension, and once the
// flag is down further calls get false until the interval has passed.
bool TakeMaintenanceCheck() {
  GlobalSceneDataManager& global = GlobalSceneDataManager::Instance();
  if (!global.bCheckMaintenance_) return false;
  global.ResetMaintenanceCheck();
  return true;
}

}  // namespace

// The lambdas look up their singletons when called, not when installed, so installing needs none
// of them to exist yet.
INSTALL_HOOKS(Sender) {
  SenderHooks& hooks = SenderHooks::Get();
  hooks.showDialog.Install(ShowDialog);
  hooks.isRetryOffered.Install(NetworkErrorDlg::IsOpen);
  hooks.offerRetry.Install([](std::function<void()> retry, const std::string& api, bool moveTop) {
    NetworkErrorDlg::Open()->SetRetryInfo(std::move(retry), api, moveTop);
  });
  // Opens the same dialog as offerRetry but hands it no retry. The isRetryOffered hook asks about
  // this dialog too, however it was opened.
  hooks.reportFailure.Install([] { NetworkErrorDlg::Open(); });
  hooks.prepareReturnToTitle.Install(SceneManager::PrepareReturnToTitle);
  hooks.loadTitle.Install(LoadTitle);
  hooks.currentScene.Install([] { return SceneManager::Instance().GetCurrentSceneIndex(); });
  hooks.isVersionClosed.Install([] { return GlobalSceneDataManager::Instance().bCloseVersion; });
  hooks.takeMaintenanceCheck.Install(TakeMaintenanceCheck);
  hooks.deviceId.Install([] { return BackendAuthService::Instance().DeviceId(); });
}
