// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/helpers/helper_rest.h"

#include "framework/core/global_scene_data_manager.h"
#include "framework/player/mission_record_manager.h"
#include "framework/player/user_info_manager.h"
#include "platform/storage/preferences.h"
#include "platform/time/device_clock.h"

namespace HelperRest {
namespace {

// Keeps the rest of helpers in the device's preferences, under the helper's bare id. A friend is
// stored as a number, resting or woken, while a side-kick is stored as the time of return. Begin
// writes these records after a battle, the queries read them for the rows, and the two Wake
// functions overwrite them when a video ends the rest.
constexpr int kRestSeconds = 86400;
constexpr int kResting = 0;
constexpr int kWoken = 1;

void CountForMissions() {
  if (UserInfoManager::Instance().IsTutorialOver())
    MissionRecordManager::Instance().OnHelperIncrease();
}

void SetSideKickReturn(const std::string& helperId, int secondsFromNow) {
  Preferences::SetString(helperId, DeviceClock::Now().AddSeconds(secondsFromNow).ToString());
}

}  // namespace

void Begin(const std::string& helperId) {
  if (helperId.empty()) return;
  if (const FriendInfoPtr helper = UserInfoManager::Instance().GetFriendInfo(helperId)) {
    // Also sets the loaded record; 86400 seconds later shows as 1440 minutes, or "24:00".
    helper->helpRemainSec_ = kRestSeconds;
    Preferences::SetInt(helperId, kResting);
    CountForMissions();
  }
  // The side-kick comes from the current selection, not from the argument, so selectHelperInfo
  // must still be set when this runs.
  if (const HelperInfoPtr sideKick = GlobalSceneDataManager::Instance().selectHelperInfo) {
    SetSideKickReturn(sideKick->helperId_, kRestSeconds);
    CountForMissions();
  }
}

std::optional<bool> IsFriendWoken(const std::string& friendId) {
  if (!Preferences::HasKey(friendId)) return std::nullopt;
  return Preferences::GetInt(friendId) == kWoken;
}

// Holds until the friend's next Begin writes the resting mark again.
void WakeFriend(const std::string& friendId) {
  Preferences::SetInt(friendId, kWoken);
}

std::optional<int> SideKickMinutesLeft(const std::string& helperId) {
  if (!Preferences::HasKey(helperId)) return std::nullopt;
  const auto returnTime = DateTime::TryParse(Preferences::GetString(helperId));
  // A stored time that cannot be parsed counts as a finished rest.
  if (!returnTime) return 0;
  // The cast drops fractions, so 59.9 minutes gives 59 and the last half minute gives 0. A time
  // already past is raised to 0.
  return static_cast<int>(std::max(0.0, (*returnTime - DeviceClock::Now()).TotalMinutes()));
}

void WakeSideKick(const std::string& helperId) {
  // A return time one day ago keeps the key, so SideKickMinutesLeft answers 0 and not none, which
  // would bring in the caller's own figure.
  SetSideKickReturn(helperId, -kRestSeconds);
}

}  // namespace HelperRest
