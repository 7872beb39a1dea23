#include "app/host/player_folders.h"

#include <unistd.h>

#include "app/host/old_data_folder.h"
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

}  // namespace

PlayerFolders::PlayerFolders(const std::filesystem::path& chosen) : lock_(Prepared(chosen)) {
  MoveOldDataFolder();
}
