/*
 * Checks where settings, cache and data go when their XDG variables are set, unset or relative,
 * and when one data folder is chosen for all. Each case sets the three scoped variables before it
 * asks for the folders, which must follow the change at once. The choice comes last, since it
 * overrides the variables.
 */
#include "platform/storage/folders.h"

#include <gtest/gtest.h>

#include "support/scoped_state.h"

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

// A null in the table stands for a variable that is not set; a std::string cannot be made from it.
std::optional<std::string> ValueOf(const char* text) {
  return text ? std::optional<std::string>(text) : std::nullopt;
}

TEST(Folders, EachKindLivesUnderItsOwnHomeOrWhatStandsInForIt) {
  const ScopedVariable home("HOME", "/home/player");
  const ScopedVariable config("XDG_CONFIG_HOME", std::nullopt);
  const ScopedVariable cache("XDG_CACHE_HOME", std::nullopt);
  const ScopedVariable data("XDG_DATA_HOME", std::nullopt);
  // A relative home is passed over: with "relative" the cache is in
  // /home/player/.cache/lantern-lane, as if the variable were unset.
  const Homes cases[] = {
      {"/c", "/k", "/d", "/c/lantern-lane", "/k/lantern-lane", "/d/lantern-lane"},
      {nullptr, nullptr, nullptr, "/home/player/.config/lantern-lane",
       "/home/player/.cache/lantern-lane", "/home/player/.local/share/lantern-lane"},
      {"", "relative", "./d", "/home/player/.config/lantern-lane",
       "/home/player/.cache/lantern-lane", "/home/player/.local/share/lantern-lane"},
  };
  for (const Homes& homes : cases) {
    config.Set(ValueOf(homes.config));
    cache.Set(ValueOf(homes.cache));
    data.Set(ValueOf(homes.data));
    EXPECT_EQ(SettingsFolder(), homes.settingsFolder);
    EXPECT_EQ(CacheFolder(), homes.cacheFolder);
    EXPECT_EQ(DataFolder(), homes.dataFolder);
    EXPECT_FALSE(DataFolderIsChosen());
  }
  EXPECT_EQ(UserDataHome(), "/home/player/.local/share");

  const ScopedDataFolder chosen("/chosen");
  EXPECT_TRUE(DataFolderIsChosen());
  EXPECT_EQ(SettingsFolder(), "/chosen");
  EXPECT_EQ(CacheFolder(), "/chosen");
  EXPECT_EQ(DataFolder(), "/chosen");
}

}  // namespace
