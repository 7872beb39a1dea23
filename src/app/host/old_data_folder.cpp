// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/host/old_data_folder.h"

#include "platform/storage/folder_move.h"
#include "platform/storage/folders.h"

namespace {

struct MovedEntry {
  const char* name;
  std::filesystem::path (*folder)();
};

// The saves, the preferences, downloaded archives, the pictures taken out of them and fetched
// tables. The sign-in and the database stay.
constexpr MovedEntry kMoved[] = {
    {"preferences.json", SettingsFolder}, {"saves", SettingsFolder}, {"archives", CacheFolder},
    {"UnitPhotos", CacheFolder},          {"UnitBody", CacheFolder}, {"LeaderSkill", CacheFolder},
    {"Resources", CacheFolder},
};

}  // namespace

void MoveOldDataFolder() {
  if (DataFolderIsChosen()) return;
  for (const auto& [name, folder] : kMoved) MoveEntry(DataFolder() / name, folder() / name);
}
