// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/device/analytics.h"
#include "platform/device/device_file.h"
#include "platform/device/identity.h"
#include "platform/device/notification_center.h"
#include "platform/device/push_messaging.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/kept_file.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_file.h"
#include "platform/text/strings.h"
#include "platform/time/device_clock.h"
#include "support/damages.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;

void StepOnce() {
  Engine::Get().Step(1.0 / 60);
}

// The token comes through onToken and not as a result of the request, so a step is run before it
// is read, to let a callback that waits for the engine come.
std::string PushToken() {
  std::string token;
  device::PushMessaging::Get().onToken = [&token](const std::string& made) { token = made; };
  device::PushMessaging::Get().RequestToken();
  StepOnce();
  return token;
}

std::string ScheduledTitles() {
  device::NotificationCenter& center = device::NotificationCenter::Get();
  center.Initialize();
  std::vector<std::string> titles;
  for (const auto& notification : center.Scheduled()) titles.push_back(notification.title);
  return Join(titles, ",");
}

// The channel is registered under the id that the notification names. The fire time is a minute
// ahead, so that the notification is still pending when its title is read back.
std::string Schedule() {
  device::NotificationCenter& center = device::NotificationCenter::Get();
  center.RegisterChannel({.id = "game"});
  center.Schedule(
      {.title = "stamina", .fireTime = DeviceClock::Now().AddSeconds(60), .channelId = "game"});
  return ScheduledTitles();
}

// A save file that cannot be read gives an empty text, which differs from the "0" that the table
// writes, so a lost file shows in a comparison.
std::string Setup() {
  const auto entries = SaveFile("setup").Read();
  return entries ? entries->at("bgm") : "";
}

// A file that the game keeps on the device, written and read through its owner.
struct Kept {
  const char* name;
  // A function and not a path, because StartOver moves the data folder for each case and the path
  // has to be worked out after that.
  fs::path (*path)();
  std::string (*write)();  // gives what it wrote, as the owner reads it
  std::string (*read)();
  std::optional<Loss> loss;  // what the player hears when no copy is left; none for a cache
};

// The ids and the push token have one function for both writing and reading: it makes a value when
// none is kept and gives the kept one otherwise. A lost file therefore shows as a different value,
// not as an empty one.
const Kept kKeptFiles[] = {
    {"sign-in id", [] { return device::DeviceFile("sign_in_id"); }, device::SignInId,
     device::SignInId, Loss::kSignIn},
    {"unique identifier", [] { return device::DeviceFile("unique_identifier"); },
     device::UniqueIdentifier, device::UniqueIdentifier, std::nullopt},
    {"push token", [] { return device::DeviceFile("push_token"); }, PushToken, PushToken,
     std::nullopt},
    {"notifications", [] { return device::DeviceFile("notifications.json"); }, Schedule,
     ScheduledTitles, std::nullopt},
    {"analytics", [] { return device::DeviceFile("analytics"); },
     [] {
       device::TrackEvent("opened");
       return Join(device::TrackedEvents(), ",");
     },
     [] { return Join(device::TrackedEvents(), ","); }, std::nullopt},
    {"preferences", [] { return SettingsFolder() / "preferences.json"; },
     [] {
       Preferences::SetString("name", "コンタ");
       return Preferences::GetString("name");
     },
     [] { return Preferences::GetString("name"); }, Loss::kSettings},
    {"save file", [] { return SaveFile("setup").Path(); },
     [] {
       SaveFile("setup").Update({{"bgm", "0"}});
       return Setup();
     },
     Setup, Loss::kSettings},
};

class KeptFiles : public EngineTest {
 protected:
  // A device of its own for each case.
  void StartOver(const std::string& name) {
    // The folder is set before the new engine is made, so that the engine starts on the new
    // folder. The name must differ between cases, or one would find the files of another.
    SetDataFolder(dataFolder_.Path() / name);
    engine_.emplace(EngineOptions{.headless = true});
  }
};

TEST_F(KeptFiles, EachDamagedFileIsRestoredFromItsCopy) {
  for (const Kept& kept : kKeptFiles) {
    for (const Damage& damage : kDamages) {
      SCOPED_TRACE(fmt::format("the {} {}", kept.name, damage.name));
      StartOver(fmt::format("{} {}", kept.name, damage.name));
      const std::string written = kept.write();
      // Without this, a write that kept nothing would pass, as an empty text read back equals an
      // empty text written.
      ASSERT_FALSE(written.empty());
      damage.apply(kept.path());
      EXPECT_EQ(kept.read(), written);
      // The read must also mend the file on disk: giving the right value from the copy while the
      // damaged bytes stay in place is not enough.
      EXPECT_EQ(ReadFile(kept.path()), ReadFile(KeptFile::CopyOf(kept.path())));
      EXPECT_TRUE(TakeLosses().empty());
    }
  }
}

fs::path AsideOfFile(const fs::path& file) {
  return KeptFile::SetAsideOf(file);
}

// Told compares the pointer to this function to learn that the folder was blocked and not the
// file, so the table must name it and not a lambda that does the same.
fs::path AsideOfFolder(const fs::path& file) {
  return KeptFile::SetAsideOf(file.parent_path());
}

// What stands in the file's place, and in its copy's, or in its folder's, when no good copy is
// left.
struct Unrestorable {
  const char* name;
  void (*apply)(const fs::path& file);
  fs::path (*aside)(const fs::path& file);  // where it is set aside
  // Empty when a folder is set aside, since ReadFile gives nothing for a folder.
  std::optional<std::string> setAside;      // what is there, when it is a file
};

const Unrestorable kUnrestorable[] = {
    {"junk",
     [](const fs::path& file) {
       // With its copy left, the file would be restored and nothing would be set aside.
       fs::remove(KeptFile::CopyOf(file));
       ReplaceFile(file, kJunk);
     },
     AsideOfFile, kJunk},
    {"a folder in both places",
     [](const fs::path& file) {
       // Something is put inside each folder, so that removing it as an empty one fails and it has
       // to be moved out of the way.
       for (const fs::path& place : {file, KeptFile::CopyOf(file)}) {
         fs::remove(place);
         fs::create_directories(place / "something");
       }
     },
     AsideOfFile, std::nullopt},
    {"a file in its folder's place",
     [](const fs::path& file) {
       // For the preferences this folder is the data folder itself, so the junk is set aside next
       // to the data folder and not within it.
       fs::remove_all(file.parent_path());
       ReplaceFile(file.parent_path(), kJunk);
     },
     AsideOfFolder, kJunk},
};

// The device's folder may have held the account's key, whichever of its files finds it gone.
std::vector<Loss> Told(const Kept& kept, const Unrestorable& damage) {
  // A push token has no loss of its own, so junk in its file tells nothing, but junk in place of
  // the device folder tells kSignIn. The preferences lie outside that folder and tell kSettings
  // for each kind of damage.
  const bool deviceFolder =
      damage.aside == AsideOfFolder && kept.path().parent_path() == DataFolder() / "device";
  if (deviceFolder) return {Loss::kSignIn};
  return kept.loss ? std::vector{*kept.loss} : std::vector<Loss>();
}

TEST_F(KeptFiles, WithoutACopyTheBytesAreSetAsideAndThePlayerHearsOfAllButCaches) {
  for (const Kept& kept : kKeptFiles) {
    for (const Unrestorable& damage : kUnrestorable) {
      SCOPED_TRACE(fmt::format("the {} with {}", kept.name, damage.name));
      StartOver(fmt::format("{} {}", kept.name, damage.name));
      const std::string written = kept.write();
      damage.apply(kept.path());
      // This read is what finds the damage, so it has to come before the checks of what was set
      // aside and of the losses.
      EXPECT_NE(kept.read(), written);
      const fs::path aside = damage.aside(kept.path());
      EXPECT_EQ(ReadFile(aside), damage.setAside);
      // For a folder the line above compares nothing with nothing, which a missing path could pass
      // too; this one shows that the folder is really there.
      EXPECT_TRUE(fs::exists(aside));
      EXPECT_EQ(TakeLosses(), Told(kept, damage));
      // Made again or back to its default, and kept from now on.
      const std::string again = kept.read();
      // An id made again must be kept and not made anew at each read.
      EXPECT_EQ(kept.read(), again);
      const std::string rewritten = kept.write();
      EXPECT_EQ(kept.read(), rewritten);
      // The losses were taken above, so one that shows here would be told to the player twice.
      EXPECT_TRUE(TakeLosses().empty());
    }
  }
}

// Players link the game's folders to other disks: a link to a folder is that folder.
TEST_F(KeptFiles, ALinkedFolderIsThatFolder) {
  const std::pair<const char*, fs::path (*)(const fs::path& file)> kLinked[] = {
      {"its folder", [](const fs::path& file) { return file.parent_path(); }},
      {"the data folder", [](const fs::path&) { return DataFolder(); }},
  };
  for (const Kept& kept : kKeptFiles) {
    for (const auto& [where, folderOf] : kLinked) {
      SCOPED_TRACE(fmt::format("the {} with {} linked", kept.name, where));
      StartOver(fmt::format("{} {} linked", kept.name, where));
      const std::string written = kept.write();
      const fs::path folder = folderOf(kept.path());
      // Next to the case's own folder and so on the same file system, because a rename cannot move
      // a folder to another one.
      const fs::path elsewhere =
          dataFolder_.Path() / fmt::format("{} {} elsewhere", kept.name, where);
      fs::rename(folder, elsewhere);
      fs::create_symlink(elsewhere, folder);
      EXPECT_EQ(kept.read(), written);
      EXPECT_TRUE(fs::is_symlink(folder));
      // A link taken for something in the way would have been moved here, and the player's files
      // would seem lost.
      EXPECT_FALSE(fs::exists(KeptFile::SetAsideOf(folder)));
      EXPECT_TRUE(TakeLosses().empty());
    }
  }
}

// The device's keys live in a folder of the user's alone, also when it was made again.
TEST_F(KeptFiles, TheDevicesFolderIsTheUsersAloneWhenMadeAgain) {
  StartOver("device");
  // Called for what it leaves on disk: the device folder and the id that the next lines destroy.
  device::SignInId();
  const fs::path folder = device::DeviceFile("sign_in_id").parent_path();
  fs::remove_all(folder);
  ReplaceFile(folder, kJunk);
  device::SignInId();
  // Owner_all is read, write and search for the owner and nothing for group or others, so the
  // folder made again must not be left with the wider rights that a usual umask gives.
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
  EXPECT_EQ(TakeLosses(), std::vector{Loss::kSignIn});
}

}  // namespace
