#include "platform/storage/folders.h"

#include <cstdlib>

#include "platform/storage/background_writes.h"

namespace {

namespace fs = std::filesystem;

constexpr char kName[] = "lantern-lane";

fs::path chosenDataFolder;

fs::path UserHome(const char* variable, const char* usual) {
  const char* value = std::getenv(variable);
  if (value && fs::path(value).is_absolute()) return value;
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / usual;
}

fs::path ChosenOr(const fs::path& usual) {
  return chosenDataFolder.empty() ? usual / kName : chosenDataFolder;
}

}  // namespace

fs::path SettingsFolder() {
  return ChosenOr(UserHome("XDG_CONFIG_HOME", ".config"));
}

fs::path CacheFolder() {
  return ChosenOr(UserHome("XDG_CACHE_HOME", ".cache"));
}

fs::path DataFolder() {
  return ChosenOr(UserDataHome());
}

fs::path StateFolder() {
  return ChosenOr(UserHome("XDG_STATE_HOME", ".local/state"));
}

void SetDataFolder(const fs::path& folder) {
  background_writes::Wait();
  chosenDataFolder = folder;
}

bool DataFolderIsChosen() {
  return !chosenDataFolder.empty();
}

fs::path UserDataHome() {
  return UserHome("XDG_DATA_HOME", ".local/share");
}
