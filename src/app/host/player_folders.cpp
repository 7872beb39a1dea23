// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/host/player_folders.h"

#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>

#include "app/host/old_data_folder.h"
#include "platform/storage/drafts.h"
#include "platform/storage/folders.h"
#include "platform/storage/write_failures.h"

namespace {

namespace fs = std::filesystem;

// Whatever makes the folder unwritable; none when it can be written.
std::optional<std::error_code> FaultOf(const fs::path& folder) {
  std::error_code failure;
  fs::create_directories(folder, failure);
  if (failure) return failure;
  if (access(folder.c_str(), W_OK | X_OK) != 0)
    return std::error_code(errno, std::generic_category());
  return std::nullopt;
}

// Without these the game cannot run: the database and the sign-in, and the downloaded content.
fs::path Prepared(const fs::path& chosen) {
  if (!chosen.empty()) SetDataFolder(chosen);
  for (const fs::path& folder : {DataFolder(), CacheFolder()}) {
    if (const auto fault = FaultOf(folder)) throw PlayerFolders::Unwritable(folder, *fault);
  }
  return DataFolder();
}

// Without these the game plays on, and the player hears that settings and saves are not kept.
void CheckTheRest() {
  for (const fs::path& folder : {SettingsFolder(), SettingsFolder() / "saves", StateFolder(),
                                 StateFolder() / "saves", DataFolder() / "device"}) {
    if (const auto fault = FaultOf(folder)) NoteWriteFailure(*fault);
  }
}

// A kill leaves the draft of the file it was writing; the data folder is this run's alone, while
// the others may be shared by copies on other data.
void SweepAllDrafts() {
  SweepDrafts(DataFolder(), true);
  for (const auto& folder : {SettingsFolder(), CacheFolder(), StateFolder()}) {
    if (folder != DataFolder()) SweepDrafts(folder, false);
  }
}

}  // namespace

PlayerFolders::Unwritable::Unwritable(const fs::path& folder, const std::error_code& cause)
    : std::runtime_error(
          fmt::format("cannot write to the data folder {}: {}", folder.string(), cause.message())),
      folder_(folder) {}

PlayerFolders::PlayerFolders(const fs::path& chosen) : lock_(Prepared(chosen)) {
  CheckTheRest();
  SweepAllDrafts();
  MoveOldDataFolder();
}
