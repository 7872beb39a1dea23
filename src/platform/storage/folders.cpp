// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/folders.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/storage/background_writes.h"
#include "platform/storage/held_writes.h"
#include "platform/storage/program_names.h"

namespace {

namespace fs = std::filesystem;

fs::path chosenDataFolder;

bool IsAbsolute(const char* path) {
  return path && fs::path(path).is_absolute();
}

// Without a home, the files would land in whatever folder the program was started from, and be
// lost or scattered from one start to the next.
fs::path UserHome(const char* variable, const char* usual) {
  if (const char* value = std::getenv(variable); IsAbsolute(value)) return value;
  const char* home = std::getenv("HOME");
  if (!IsAbsolute(home)) {
    throw std::runtime_error(fmt::format(
        "HOME is not set to a folder, so there is no telling where to keep the files; set HOME or "
        "{}, or name a folder with --data-dir",
        variable));
  }
  return fs::path(home) / usual;
}

fs::path ChosenOr(const char* variable, const char* usual) {
  return chosenDataFolder.empty() ? UserHome(variable, usual) / ProgramNames::Get().name
                                  : chosenDataFolder;
}

}  // namespace

fs::path SettingsFolder() {
  return ChosenOr("XDG_CONFIG_HOME", ".config");
}

fs::path CacheFolder() {
  return ChosenOr("XDG_CACHE_HOME", ".cache");
}

fs::path DataFolder() {
  return ChosenOr("XDG_DATA_HOME", ".local/share");
}

fs::path StateFolder() {
  return ChosenOr("XDG_STATE_HOME", ".local/state");
}

// What the disk refused in the folder that is left cannot follow into the new one.
void SetDataFolder(const fs::path& folder) {
  background_writes::Wait();
  held_writes::DropAll();
  chosenDataFolder = folder;
}

bool DataFolderIsChosen() {
  return !chosenDataFolder.empty();
}

fs::path UserDataHome() {
  return UserHome("XDG_DATA_HOME", ".local/share");
}
