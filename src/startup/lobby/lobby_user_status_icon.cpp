// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/records/master_records.h"
#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/engine/template.h"
#include "platform/text/format.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_label.h"

// Counts down the running booster by the server's clock.
class LobbyUserStatusIcon : public Component {
 public:
  void Bind(Binder& bind) override { BIND_FIELD(boosterIconPrefab_); }

 private:
  void OnCreate() override;
  void Update() override;
  void OnServerTime(const Answer& answer);

  TemplatePtr boosterIconPrefab_;
  Ref<UILabel> boosterRemainLabel_;  // none until the server's time has arrived
  // The server's time as last received. It is not advanced; Update adds the real time that has
  // passed since timer.
  DateTime ServerRealTime_;
  double timer = 0;  // the real time at which the server's was read
};

void LobbyUserStatusIcon::OnCreate() {
  UserInfoManager::Instance().UpdateNowServerTime(Callback(&LobbyUserStatusIcon::OnServerTime));
}

void LobbyUserStatusIcon::OnServerTime(const Answer& answer) {
  const auto response = NetworkProcesser::RecvProcess<APIServerTimeRes>(answer);
  // On an error or an empty answer no label is ever made, so Update keeps returning early and
  // nothing is counted down.
  if (response.IsError() || response.field.empty()) return;
  ServerRealTime_ = response.field.front().ToUtc();
  timer = Time::RealNow();
  UserInfoManager::Instance().boosterTimeStamp_ = ServerRealTime_;
  if (IsDestroyed()) return;

  // The label comes last because its presence is what lets Update run, and by then both clock
  // values are set.
  boosterRemainLabel_ =
      Instantiate(boosterIconPrefab_, Owner())->FindChild("Label")->Get<UILabel>();
  Get<UIGrid>()->Reposition();
}

void LobbyUserStatusIcon::Update() {
  if (!boosterRemainLabel_) return;
  UserInfoManager& user = UserInfoManager::Instance();
  // The server's present time is worked out locally. If it was 12:00:00 when timer read 50 and the
  // real time is now 80, it is 12:00:30; an expiry at 14:05:30 leaves 2 hours and 5 minutes.
  const TimeSpan left =
      user.boosterExpiry_at_ - ServerRealTime_.AddSeconds(Time::RealNow() - timer);
  // The shared counter is zeroed in the last second, which hides the label just below.
  if (left.TotalSeconds() < 1) user.BoosterSec = 0;
  boosterRemainLabel_->Owner().SetActive(user.BoosterSec > 0);
  if (user.BoosterSec <= 0) return;
  // Hours are the total, not the hours within a day, so 26 hours and 5 minutes shows 26 and 5.
  boosterRemainLabel_->SetText(FormatText("{0}時間", static_cast<int>(left.TotalHours())) +
                               FormatText("{0}分", left.Minutes()));
}

REGISTER_COMPONENT(LobbyUserStatusIcon);
