// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/host/old_data_folder.h"

#include "framework/core/cds.h"
#include "platform/storage/folder_move.h"
#include "platform/storage/folders.h"
#include "platform/storage/kept_file.h"
#include "platform/storage/save_file.h"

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

// The save file that a file of the saves folder belongs to, whether it or its copy.
std::string SaveNameOf(const std::filesystem::path& file) {
  std::string name = file.filename().string();
  for (const std::string& suffix : {KeptFile::CopyOf("").string(), std::string(".json")}) {
    if (name.ends_with(suffix)) name.resize(name.size() - suffix.size());
  }
  return name;
}

// The running battle and the new marks were kept among the settings.
void MoveStateSaves() {
  const std::filesystem::path from = SaveFile::FolderOf(SaveFile::Kind::kSettings);
  std::error_code none;
  for (const auto& entry : std::filesystem::directory_iterator(from, none)) {
    if (!CDS::IsState(SaveNameOf(entry.path()))) continue;
    MoveEntry(entry.path(), SaveFile::FolderOf(SaveFile::Kind::kState) / entry.path().filename());
  }
}

}  // namespace

void MoveOldDataFolder() {
  if (DataFolderIsChosen()) return;
  for (const auto& [name, folder] : kMoved) MoveEntry(DataFolder() / name, folder() / name);
  MoveStateSaves();
}
