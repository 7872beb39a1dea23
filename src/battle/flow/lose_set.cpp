// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/records/api_command.h"
#include "network/records/master_records.h"
#include "network/records/player_records.h"
#include "platform/engine/binder.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "rules/player/player_function.h"

// The continue offer's choice of button: a video when its cool-down is over, else stones.
class LoseSet : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(textTime);
    BIND_FIELD(DiamondBtn);
    BIND_FIELD(VideoBtn);
  }

 private:
  void OnCreate() override { UserInfoManager::Instance().watch_video_in_match_count = 0; }

  // The choice is made before the panel is first drawn, so that the stone button, which the panel
  // shows by default, cannot be tapped where the video is on offer.
  void OnEnable() override {
    SetButton(UserInfoManager::Instance().remain_time_video_battle_loose);
  }

  void Start() override { RequestVideoCooldown(); }

  void Update() override { SetButton(UserInfoManager::Instance().remain_time_video_battle_loose); }

  void RequestVideoCooldown() {
    NetworkProcesser::SendProcess(APICommand::PLAYER_VIDEO_COOLDOWN, APIVideoCooldownReq{},
                                  Callback(&LoseSet::ResponseVideoCooldown),
                                  PlayerFunction::player_video_cooldown, false);
  }

  void ResponseVideoCooldown(const Answer& answer) {
    const auto times = NetworkProcesser::RecvProcess<APIVideoCooldownRes>(answer);
    if (times.IsError()) return;
    delta_time = GetTime(times.field.at(0).battle_loose);
    UserInfoManager::Instance().UpdateNowServerTime(Callback(&LoseSet::ResponsServerTime));
  }

  void ResponsServerTime(const Answer& answer) {
    const auto now = NetworkProcesser::RecvProcess<APIServerTimeRes>(answer);
    if (now.IsError()) return;
    const double elapsed = (now.field.at(0).ToUtc() - delta_time).TotalSeconds();
    const float coolTime = ScCommValuse::Get().battlecontinue_video_cool_time;
    UserInfoManager& user = UserInfoManager::Instance();
    user.remain_time_video_battle_loose = UserInfoManager::VideoTimerAfter(elapsed, coolTime);
    // A countdown that ran behind the server's clock would otherwise never end.
    user.isVideo = coolTime <= elapsed;
  }

  // A text that is no date means never.
  static DateTime GetTime(const std::string& late_time) {
    return DateTime::TryParse(late_time).value_or(DateTime());
  }

  void SetButton(float time) {
    const UserInfoManager& user = UserInfoManager::Instance();
    const float coolTime = ScCommValuse::Get().battlecontinue_video_cool_time;
    if (time > 0 && time < coolTime && !user.isVideo) {
      const TimeSpan left = TimeSpan::FromSeconds(time);
      textTime->SetText(
          FormatText("{0}時間{1}分", static_cast<int>(left.TotalHours()), left.Minutes()));
      OfferVideo(false);
    } else if (time > coolTime && user.isVideo && user.watch_video_in_match_count == 0) {
      OfferVideo(true);
    }
  }

  void OfferVideo(bool video) {
    VideoBtn->SetActive(video);
    DiamondBtn->SetActive(!video);
    textTime->Owner().SetActive(!video);
  }

  DateTime delta_time;  // of the last continue by video
  Ref<UILabel> textTime;
  Ref<SceneObject> DiamondBtn;
  Ref<SceneObject> VideoBtn;
};

REGISTER_COMPONENT(LoseSet);
