#include "platform/storage/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

namespace fs = std::filesystem;

struct Homes {
  const char* config;
  const char* cache;
  const char* data;
  fs::path settingsFolder;
  fs::path cacheFolder;
  fs::path dataFolder;
};

void SetOrUnset(const char* name, const char* value) {
  value ? setenv(name, value, 1) : unsetenv(name);
}

TEST(Folders, EachKindLivesUnderItsOwnHomeOrWhatStandsInForIt) {
  setenv("HOME", "/home/player", 1);
  const Homes cases[] = {
      {"/c", "/k", "/d", "/c/lantern-lane", "/k/lantern-lane", "/d/lantern-lane"},
      {nullptr, nullptr, nullptr, "/home/player/.config/lantern-lane",
       "/home/player/.cache/lantern-lane", "/home/player/.local/share/lantern-lane"},
      {"", "relative", "./d", "/home/player/.config/lantern-lane",
       "/home/player/.cache/lantern-lane", "/home/player/.local/share/lantern-lane"},
  };
  for (const Homes& homes : cases) {
    SetOrUnset("XDG_CONFIG_HOME", homes.config);
    SetOrUnset("XDG_CACHE_HOME", homes.cache);
    SetOrUnset("XDG_DATA_HOME", homes.data);
    EXPECT_EQ(SettingsFolder(), homes.settingsFolder);
    EXPECT_EQ(CacheFolder(), homes.cacheFolder);
    EXPECT_EQ(DataFolder(), homes.dataFolder);
    EXPECT_FALSE(DataFolderIsChosen());
  }
  EXPECT_EQ(UserDataHome(), "/home/player/.local/share");

  SetDataFolder("/chosen");
  EXPECT_TRUE(DataFolderIsChosen());
  EXPECT_EQ(SettingsFolder(), "/chosen");
  EXPECT_EQ(CacheFolder(), "/chosen");
  EXPECT_EQ(DataFolder(), "/chosen");
  SetDataFolder({});
}

}  // namespace
