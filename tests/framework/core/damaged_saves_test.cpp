// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/files.h"
#include "platform/storage/kept_file.h"
#include "platform/storage/save_file.h"
#include "support/game_test.h"

namespace {

// Every save file that the game reads on its way to the home lobby, with each of its keys.
const std::pair<std::string_view, std::vector<std::string_view>> kSaves[] = {
    {"setup", {"bgm", "se", "noti"}},
    {"ferms", {"exist"}},
    {"TeamIndex", {"teamIndex"}},
    {"NewFlag", {"UNIT", "RAID", "GIFT", "TREASURE", "FRIEND", "NEWS", "COLLECTION", "TOWER"}},
    {"battle_control_data", {"current_battle_index"}},
    {"battlelog_0",
     {"battle_token", "create_log_time_utc", "spawn_count", "use_item_log", "battle_time",
      "previous_spawn_complete_count", "battle_complete", "battle_log_start_time_utc", "stage",
      "battle_log_end_time_utc"}},
    {"GCM", {"push_token"}},
    {"NoticeFlag", {"1", "2", "3"}},
    {"beginner_mission", {"beginner_mission_complete"}},
    {"PriceItems", {"FREEZE", "SLOW"}},
};

// A value of the wrong shape for any key: neither a number, a text, a list nor a record.
constexpr char kWrongValue[] = "{\"field\": [";

class DamagedSaves : public GameTest, public testing::WithParamInterface<bool> {
 protected:
  // Either the files themselves and their copies cannot be read, or each of their values cannot.
  void Damage() const {
    for (const auto& [name, keys] : kSaves) {
      SaveFile file(name);
      if (GetParam()) {
        for (const auto& path : {file.Path(), KeptFile::CopyOf(file.Path())}) {
          ReplaceFile(path, "{\"bgm\": \"1\", \"se\"");
        }
        continue;
      }
      SaveFile::Entries entries;
      for (const std::string_view key : keys) entries[std::string(key)] = kWrongValue;
      file.Update(entries);
    }
  }
};

TEST_P(DamagedSaves, ReadAsAbsentOnTheWayToTheLobby) {
  Damage();
  StartGame();
  // Files that nothing could restore are told of once.
  if (GetParam()) {
    Play(
        "keep-tapping Skip ConfirmTermsDlg/YES until text \"設定がこわれていた\"\n tap "
        "DefaultOk/Ok");
  }
  Play("include tests/journeys/steps/home.play");
  Play("expect scene Lobby");
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSaves, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Files" : "Values"; });

}  // namespace
