// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/counters/raid_heart_display.h"

#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/player/user_info_manager.h"
#include "framework/player/video_stamps.h"
#include "network/client/network_processer.h"
#include "network/records/master_records.h"
#include "network/records/player_records.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/text/format.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "rules/player/player_function.h"

// Keeps the raid stamina button and its waiting text in step with the profile. FetchCooldown runs
// once at the start and sets the countdown and the ready flag there from the last video's stamp
// and the server's time. Update then passes the countdown to SetButton on every frame, which
// chooses what to show.
void RaidHeartDisplay::Start() {
  StartTask(FetchCooldown());
}

// The stamps must arrive before the time is asked for, since the last video's time is read from
// the profile between the two. If they fail, the profile's countdown is left alone.
Task RaidHeartDisplay::FetchCooldown() {
  const auto stamps = co_await NetworkProcesser::Request<APIVideoCooldownRes>(
      APICommand::PLAYER_VIDEO_COOLDOWN, APIVideoCooldownReq{},
      PlayerFunction::player_video_cooldown, {.showLoading = false});
  if (!stamps) co_return;
  // The rule has put the stamps into the profile. One that is no date counts as never.
  const DateTime watched = LastVideoTime(&rows::VideoTimes::raid_heart);
  // The callback holds a copy of the stamp and no pointer to this component, so it can still
  // finish after the component has gone.
  UserInfoManager::Instance().UpdateNowServerTime([watched](const Answer& answer) {
    const auto time = NetworkProcesser::RecvProcess<APIServerTimeRes>(answer);
    if (time.IsError()) return;
    const double elapsed = (time.field.at(0).ToUtc() - watched).TotalSeconds();
    const float coolTime = ScCommValuse::Get().raidheart_video_cool_time;
    UserInfoManager& user = UserInfoManager::Instance();
    user.remain_time_video_raid_heart = UserInfoManager::VideoTimerAfter(elapsed, coolTime);
    // A countdown that ran behind the server's clock would otherwise never end.
    user.isVideoRaidHeart = coolTime <= elapsed;
  });
}

void RaidHeartDisplay::Update() {
  SetButton(UserInfoManager::Instance().remain_time_video_raid_heart);
}

// Full stamina comes first and hides the wait whatever the timer says. Otherwise the countdown and
// the ready flag must agree before anything changes; if no branch fits, the button and the text
// stay as they were.
void RaidHeartDisplay::SetButton(float time) {
  const UserInfoManager& user = UserInfoManager::Instance();
  const float coolTime = ScCommValuse::Get().raidheart_video_cool_time;
  const auto show = [this](bool offered, bool waiting) {
    videoButton->SetInteractable(offered);
    textTime->Owner().SetActive(waiting);
  };
  if (user.RaidHeart >= TemplateText::GAME_VALUE::MAX_RAID_HEART) {
    show(false, false);
  } else if (time > 0 && time < coolTime && !user.isVideoRaidHeart) {
    show(false, true);
    // Seconds are dropped: 3900 gives 65 minutes, shown as 1時間5分, and less than a minute shows
    // 0時間0分.
    const int minutes = static_cast<int>(time) / 60;
    textTime->SetText(FormatText("{0}時間{1}分", minutes / 60, minutes % 60));
  } else if (time > coolTime && user.isVideoRaidHeart) {
    show(true, false);
  }
}

void RaidHeartDisplay::Bind(Binder& bind) {
  BIND_FIELD(textTime);
  BIND_FIELD(videoButton);
}

REGISTER_COMPONENT(RaidHeartDisplay);
