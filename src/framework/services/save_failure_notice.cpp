// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/services/save_failure_notice.h"

#include <stdexcept>

#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/game_time.h"
#include "platform/storage/background_writes.h"
#include "platform/storage/held_writes.h"

std::string_view SaveFailureNotice::TextOf(WriteFailure failure) {
  switch (failure) {
    case WriteFailure::kDiskFull:
      return "ディスクがいっぱいで\nこの端末の設定やバトルのきろくを\n保存できなかったゾ…\n"
             "あきができたら、また保存するゾ";
    case WriteFailure::kReadOnly:
      return "保存するフォルダに書きこめないので\nこの端末の設定やバトルのきろくは\n"
             "保存されないゾ…";
    case WriteFailure::kOther:
      return "この端末の設定やバトルのきろくを\n保存できなかったゾ…";
  }
  throw std::invalid_argument("an unknown failure");
}

void SaveFailureNotice::OnAwake() {
  Owner().KeepAcrossScenes();
}

// The splash screens' scene change would take the dialog away unread.
void SaveFailureNotice::Update() {
  RetryHeldWrites();
  using Define::SceneIndex;
  const SceneIndex shown = SceneManager::Instance().GetCurrentSceneIndex();
  if (shown == SceneIndex::CORE_SCENE || shown == SceneIndex::OPENNING_SCENE) return;
  const std::optional<WriteFailure> failure = TakeWriteFailure();
  if (!failure) return;
  constexpr std::array kNames = {"the disk is full", "the folder is read-only", "it failed"};
  CLog::Warning(fmt::format("a save was not made: {}", kNames.at(static_cast<size_t>(*failure))));
  DialogManager::Instance().AddDialog("DefaultOk", TextOf(*failure));
}

// Saves that the disk refused are tried again now and then, on the thread that writes, so that a
// frame never waits for a disk that is still full.
void SaveFailureNotice::RetryHeldWrites() {
  if (Time::RealNow() < nextRetry_ || !held_writes::Any()) return;
  nextRetry_ = Time::RealNow() + kRetrySeconds;
  background_writes::Post([] { held_writes::Retry(); });
}

REGISTER_COMPONENT(SaveFailureNotice);
