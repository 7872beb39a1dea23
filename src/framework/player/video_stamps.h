// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/models/player_models.h"
#include "platform/time/date_time.h"

// When each kind of rewarded video was last watched, as the profile has it.

// One kind, such as &rows::VideoTimes::booster.
using VideoStamp = std::string rows::VideoTimes::*;

// Long ago for a video that has never been watched.
DateTime LastVideoTime(VideoStamp stamp);
// Also writes the whole record to the backend. Nobody waits for that.
void StampVideo(VideoStamp stamp, DateTime serverTime);
