// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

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

// Without a home, a folder would be made below wherever the program was started.
TEST(Folders, WithoutAHomeOnlyTheFoldersThatAreNamedCanBeHad) {
  for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
    SetOrUnset("HOME", home);
    SetOrUnset("XDG_CONFIG_HOME", nullptr);
    SetOrUnset("XDG_CACHE_HOME", "./cache");
    SetOrUnset("XDG_DATA_HOME", "/d");
    EXPECT_THROW(SettingsFolder(), std::runtime_error) << (home ? home : "unset");
    EXPECT_THROW(CacheFolder(), std::runtime_error);
    EXPECT_EQ(DataFolder(), "/d/lantern-lane");
    EXPECT_EQ(UserDataHome(), "/d");
    SetOrUnset("XDG_DATA_HOME", nullptr);
    EXPECT_THROW(UserDataHome(), std::runtime_error);

    SetDataFolder("/chosen");
    EXPECT_EQ(SettingsFolder(), "/chosen");
    EXPECT_EQ(CacheFolder(), "/chosen");
    EXPECT_EQ(DataFolder(), "/chosen");
    SetDataFolder({});
  }
}

}  // namespace
