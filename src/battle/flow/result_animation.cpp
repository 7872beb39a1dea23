// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/flow/result_animation.h"

#include "battle/hud/battle_speed_up_button.h"
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/player/video_stamps.h"
#include "framework/services/video_manager.h"
#include "network/client/network_processer.h"
#include "network/records/master_records.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"

namespace {

// Shows the banner that fits the battle's end and reports what follows through one callback. A win
// and a loss without a continue report by themselves after the banner time, while a lost stage
// waits for the player's button. A continue by video also asks for the server's time, which starts
// the cool-down that LoseSet reads.
constexpr float kBannerSeconds = 2;

}  // namespace

void ResultAnimation::ShowPanel(bool bWin, callbackFunc callback) {
  eventCallback_ = std::move(callback);
  // Exactly one of the three sets is shown: win, stage loss with the offer, or any other loss.
  const bool offersContinue =
      !bWin && GlobalSceneDataManager::Instance().currentBattleType == Define::BattleType::STAGE;
  winSet_->SetActive(bWin);
  loseSet_->SetActive(offersContinue);
  raidLoseSet_->SetActive(!bWin && !offersContinue);
  sealCountLabel_->SetText("x" + std::to_string(ScCommValuse::Get().stageContinueSeal_));
  Owner().SetActive(true);

  if (bWin) {
    CallAfter(kBannerSeconds, "Banner", [this] { CompleteWinAnimation(); });
  } else if (!offersContinue) {
    CallAfter(kBannerSeconds, "Banner", [this] { CompleteRaidLoseAnimation(); });
  }
}

void ResultAnimation::Report(Event event) const {
  if (eventCallback_) eventCallback_(event);
}

void ResultAnimation::OnContinueYes() {
  // Without a listener no continue starts, so the speed button is left as it is.
  if (!eventCallback_) return;
  Report(Event::CONTINUE_GAME);
  if (speedUpButton_) speedUpButton_->ResetSpeed();
}

void ResultAnimation::OnContinueNo() {
  Report(Event::GIVEUP_GAME);
  // Keeps a second tap from giving up twice.
  NoButton_->SetInteractable(false);
}

void ResultAnimation::OnClickVideo() {
  VideoManager::Instance().PlayVideo(WhileAlive(&ResultAnimation::RewardVideo));
}

void ResultAnimation::RewardVideo() {
  // The time request goes out before the continue is reported. Its handler is static and needs no
  // view, so the cool-down is recorded even if this object is gone by then.
  UpdateTimeWatchVideo();
  OnContinueYesVideo();
}

void ResultAnimation::UpdateTimeWatchVideo() {
  UserInfoManager::Instance().UpdateNowServerTime(ResponsServerTime);
}

void ResultAnimation::OnContinueYesVideo() {
  Report(Event::CONTINUE_GAME_VIDEO);
  if (speedUpButton_) speedUpButton_->ResetSpeed();
  Owner().SetActive(false);
}

// Starts the video's cool-down, here and in the player's record.
void ResultAnimation::ResponsServerTime(const Answer& answer) {
  const auto time = NetworkProcesser::RecvProcess<APIServerTimeRes>(answer);
  // On an error neither the stamp nor the count changes.
  if (time.IsError()) return;

  StampVideo(&rows::VideoTimes::battle_loose, time.field.at(0).ToUtc());
  UserInfoManager& user = UserInfoManager::Instance();
  user.remain_time_video_battle_loose = ScCommValuse::Get().battlecontinue_video_cool_time;
  // LoseSet turns the video button on only while this count is 0, and resets it when it is
  // created.
  ++user.watch_video_in_match_count;
  user.LogMovie("battle");
}

void ResultAnimation::Bind(Binder& bind) {
  BIND_FIELD(winSet_);
  BIND_FIELD(loseSet_);
  BIND_FIELD(raidLoseSet_);
  BIND_FIELD(sealCountLabel_);
  BIND_OPTIONAL(speedUpButton_);
  BIND_FIELD(NoButton_);
  BIND_METHOD(OnContinueYes);
  BIND_METHOD(OnContinueNo);
  BIND_METHOD(OnClickVideo);
}

REGISTER_COMPONENT(ResultAnimation);
