#include "app/host/player_folders.h"

#include <unistd.h>

#include "app/host/old_data_folder.h"
#include "platform/storage/drafts.h"
#include "platform/storage/folders.h"

namespace {

void PrepareFolder(const std::filesystem::path& folder) {
  std::error_code failure;
  create_directories(folder, failure);
  if (failure || access(folder.c_str(), W_OK | X_OK) != 0) {
    throw std::runtime_error("cannot write to the data folder " + folder.string());
  }
}

// Before the lock, which lives in the data folder.
std::filesystem::path Prepared(const std::filesystem::path& chosen) {
  if (!chosen.empty()) SetDataFolder(chosen);
  for (const auto& folder : {DataFolder(), SettingsFolder(), CacheFolder()}) PrepareFolder(folder);
  return DataFolder();
}

// A kill leaves the draft of the file it was writing; the data folder is this run's alone, while
// the others may be shared by copies on other data.
void SweepAllDrafts() {
  SweepDrafts(DataFolder(), true);
  for (const auto& folder : {SettingsFolder(), CacheFolder()}) {
    if (folder != DataFolder()) SweepDrafts(folder, false);
  }
}

}  // namespace

PlayerFolders::PlayerFolders(const std::filesystem::path& chosen) : lock_(Prepared(chosen)) {
  SweepAllDrafts();
  MoveOldDataFolder();
}
