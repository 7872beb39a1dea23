// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include "framework/player/user_info_manager.h"
#include "framework/player/video_stamps.h"

// What a watched video gives, and how that is recorded.
struct VideoGrant {
  const char* key;  // of the balance in the user data
  int UserInfoManager::* balance;
  int gift;
  VideoStamp stamp;
  const char* movieType;
  std::string message;
  std::function<void(UserInfoManager&)> report;  // tells the backend about the new balance
};

// Writes the new balance. Only when that has succeeded do the profile, the logs, the message and
// the stamp follow. It goes on when its screen has gone; `done` gets the stamp, if one was made.
void GiveVideoGrant(VideoGrant grant, std::function<void(std::optional<DateTime>)> done);

// "再生可能まで1時間5分".
std::string VideoWaitText(int seconds);
