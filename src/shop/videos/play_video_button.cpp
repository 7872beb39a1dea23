// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/videos/play_video_button.h"

#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/services/video_manager.h"
#include "network/shared/string_message.h"
#include "platform/engine/binder.h"
#include "shop/videos/video_grant.h"

// A tap asks for confirmation, a "Yes" plays the video, and the video's callback credits one raid
// heart through GiveVideoGrant. `granting_` is up only from that callback until the grant reports
// back, and a tap in that time is dropped, so that no second question opens while a balance is
// being written.
void PlayVideoButton::OnClickVideo() {
  if (granting_) return;
  DialogManager::Instance().AddDialog("DefaultYesNo",
                                      Define::StringMessage::CONFIRM_PLAY_VIDEO_RAID_HEART,
                                      Callback(&PlayVideoButton::PlayVideo), Dialog::BLACK_MASK);
}

void PlayVideoButton::PlayVideo(const std::string& buttonId) {
  if (buttonId == "Yes")
    VideoManager::Instance().PlayVideo(Callback(&PlayVideoButton::RewardVideo));
}

void PlayVideoButton::RewardVideo() {
  granting_ = true;
  const VideoGrant grant = {.key = UserKey::kRaidHeart,
                            .balance = &UserInfoManager::RaidHeart,
                            .gift = 1,
                            .stamp = &rows::VideoTimes::raid_heart,
                            .movieType = "raid_heart",
                            .message = Define::StringMessage::REWARD_RAID_HEART,
                            .report = &UserInfoManager::SendHeartCheck};
  GiveVideoGrant(grant, Callback([this](std::optional<DateTime> stamp) {
                   // Lowered before the result is looked at, so that a failed grant leaves the
                   // button usable.
                   granting_ = false;
                   if (!stamp) return;
                   // The full wait starts over only with a stamp. If the time request failed, the
                   // old value stays.
                   UserInfoManager::Instance().remain_time_video_raid_heart =
                       ScCommValuse::Get().raidheart_video_cool_time;
                 }));
}

void PlayVideoButton::Bind(Binder& bind) {
  BIND_METHOD(OnClickVideo);
}

REGISTER_COMPONENT(PlayVideoButton);
