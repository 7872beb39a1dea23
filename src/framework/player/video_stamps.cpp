// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/player/video_stamps.h"

#include "framework/player/user_info_manager.h"
#include "platform/backend/backend.h"
#include "platform/engine/clog.h"
#include "platform/json/json.h"

// Reads and writes the times in the first row of the profile's video record, with a member pointer
// choosing the kind. Text that can't be parsed counts the same as a missing row.
DateTime LastVideoTime(VideoStamp stamp) {
  const auto& times = UserInfoManager::Instance().player_video_cooldown_list.field;
  if (times.empty()) return {};
  return DateTime::TryParse(times.front().*stamp).value_or(DateTime());
}

void StampVideo(VideoStamp stamp, DateTime serverTime) {
  PlayerVideo& times = UserInfoManager::Instance().player_video_cooldown_list;
  // Without a row yet, the other kinds count as never watched.
  if (times.field.empty()) times.field.emplace_back();
  times.field.front().*stamp = serverTime.ToString();
  // The profile in memory has already changed, so a failed write is only logged and not undone.
  backend::WriteUserData({{UserKey::kVideoCooldown, json::Write(times)}})
      .Then([](const auto& written) {
        CLog::Log(written ? "update succeeded" : written.Failure().message);
      });
}
