// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/network_error_dlg.h"

#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "network/client/network_processer.h"
#include "network/shared/define.h"
#include "network/shared/string_message.h"
#include "platform/engine/binder.h"
#include "platform/storage/write_failures.h"
#include "platform/ui/ui_label.h"

namespace {

constexpr char kName[] = "NetworkErrorDlg";
constexpr char kServerDiskFull[] = "サーバーのディスクがいっぱいで\n保存できません。";
constexpr char kServerDiskFullRetry[] = "しばらくしてから\nリトライしてね。";

// The request that failed last, and how often in a row it was reported again.
struct LastFailure {
  std::optional<std::string> networkApi_;
  int retryCount_ = 0;
};

// These scenes are one chain of requests, so nothing on them works once that is given up.
bool IsInStartUpScene() {
  using enum Define::SceneIndex;
  const auto scene = static_cast<Define::SceneIndex>(Scene::Index());
  return scene == TITLE_SCENE || scene == ENTRY_SCENE || scene == NOTICE_SCENE;
}

}  // namespace

Ref<NetworkErrorDlg> NetworkErrorDlg::Open() {
  return DialogManager::Instance().AddDialog<NetworkErrorDlg>(kName, {}, {}, Dialog::BLACK_MASK);
}

// One that has just been closed for a retry does not count.
bool NetworkErrorDlg::IsOpen() {
  return std::ranges::any_of(DialogManager::Instance().GetDialogs(kName),
                             [](const auto& dialog) { return !dialog->IsDoomed(); });
}

// A full disk is no trouble of the network's. The player can clear this device's, but a server's
// elsewhere only its keeper.
void NetworkErrorDlg::Start() {
  namespace Message = Define::StringMessage;
  DialogBase::Start();
  const std::optional<FullDisk> fullDisk = TakeRequestFailedForRoom();
  if (!fullDisk) return SetComment(Message::NETWORK_ERROR);
  const bool onServer = fullDisk == FullDisk::kServer;
  SetComment(onServer ? kServerDiskFull : Message::DISK_FULL);
  const char* retry = onServer ? kServerDiskFullRetry : Message::DISK_FULL_RETRY;
  for (const auto& [name, text] :
       {std::pair{"BasePanel", retry}, std::pair{"Title", Message::DISK_FULL_TITLE}}) {
    if (const Ref<SceneObject> label = Owner().FindDescendant(name)) {
      label->Get<UILabel>()->SetText(text);
    }
  }
}

void NetworkErrorDlg::SetRetryInfo(RetryCallback callback, const std::string& networkApi,
                                   bool bMoveTop) {
  LastFailure& last = PerRun<LastFailure>();
  const bool isRepeat = networkApi == last.networkApi_;
  last = {networkApi, isRepeat ? last.retryCount_ + 1 : 0};

  retryCallback_ = std::move(callback);
  bMoveTop_ = bMoveTop && isRepeat;
  const bool countOver = last.retryCount_ >= Define::Constants::NETWORK_DLG_RETRY_COUNT;
  basePanel_->SetActive(!countOver);
  countoverPanel_->SetActive(countOver);
}

void NetworkErrorDlg::OnRetry() {
  Close(false);
  if (retryCallback_) retryCallback_();
}

void NetworkErrorDlg::OnCancel() {
  PerRun<LastFailure>() = {"", 0};
  Close(false);
  NetworkProcesser::ClearRetryList();
  if (onCancel) onCancel();
  if (!bMoveTop_ && !IsInStartUpScene()) return;

  SceneManager::PrepareReturnToTitle();
  SceneManager::Instance().LoadScene(Define::SceneIndex::TITLE_SCENE, false);
}

void NetworkErrorDlg::Close(bool) {
  ReleaseTime();
  Owner().Destroy();
}

void NetworkErrorDlg::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(basePanel_);
  BIND_FIELD(countoverPanel_);
  BIND_METHOD(OnRetry);
  BIND_METHOD(OnCancel);
}

REGISTER_COMPONENT(NetworkErrorDlg);
