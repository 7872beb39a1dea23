// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/account/account_removal.h"

#include "framework/core/cds.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/new_mark_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/backend_auth_service.h"
#include "network/client/network_processer.h"
#include "network/records/account_records.h"
#include "network/records/api_command.h"
#include "pieces/piece_hooks.h"
#include "platform/backend/backend.h"
#include "platform/engine/clog.h"
#include "platform/engine/scene.h"
#include "rules/player/player_function.h"

namespace {

// Removes the account in a chain where each step starts from the answer to the one before.
// RemoveAccount asks the server, a success goes on to unlink the device, and "Ok" in the last
// dialog calls RestartWithoutAccount. A failed request only closes the running dialog and leaves
// the local data alone. RestartWithoutAccount also works by itself, as after a migration.
constexpr char kRunningDialog[] = "RunningRemoveDlg";

void DestroyObjectNamed(std::string_view name) {
  // An object that isn't in the scene is passed over, so callers needn't check first.
  if (const Ref<SceneObject> object = Scene::Find(name)) object->Destroy();
}

void Removed(const std::string& buttonId) {
  if (buttonId == "Ok") RestartWithoutAccount();
}

// The account has gone by now, so the device signs out whether or not the unlink works.
void UnLinkDevice() {
  backend::UnlinkDevice(BackendAuthService::Instance().DeviceId()).Then([](const auto& unlinked) {
    if (!unlinked) CLog::Log("unlink android error");
    // Done in the callback, so the credentials are still there while the unlink request is under
    // way.
    backend::ForgetCredentials();
    DialogManager::Instance().AddDialog("RemovedDlg", {}, Removed);
  });
}

void ResponseRemovePlayer(const backend::Result<APIPlayerRemoveRes>& answer) {
  // The running dialog isn't closed on this path and stays up while the device is unlinked.
  if (answer) return UnLinkDevice();
  DialogManager::Instance().CloseDialog(kRunningDialog, false);
}

}  // namespace

void RemoveAccount() {
  // Shown before the request goes out, since it stands in for the loading display that showLoading
  // turns off below.
  DialogManager::Instance().AddDialog(kRunningDialog);
  DestroyObjectNamed("ServerTimChecker");
  NetworkProcesser::Request<APIPlayerRemoveRes>(APICommand::PLAYER_REMOVE, APIPlayerRemoveReq{},
                                                PlayerFunction::player_remove,
                                                {.showLoading = false})
      .Then(ResponseRemovePlayer);
}

void RestartWithoutAccount() {
  SceneManager::PrepareReturnToTitle();
  DestroyObjectNamed("UserInfoManager");
  DestroyObjectNamed("TutorialManager");
  CDS("TeamIndex").DeleteDataFile();
  NewMarkManager::Instance().DeleteAllNewMarkData();
  PieceHooks::Get().forgetStartupData();
  GlobalSceneDataManager::Instance().isReachLobby = false;
  // Loading comes last, so that the first scene starts with the managers, the saved team index,
  // the marks and the lobby flag already cleared.
  SceneManager::Instance().LoadScene(Define::SceneIndex::CORE_SCENE, false);
}
