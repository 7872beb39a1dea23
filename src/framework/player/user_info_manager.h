#pragma once

#include "framework/core/singleton.h"
#include "network/models/player_models.h"
#include "platform/time/date_time.h"

// The player's profile.
class UserInfoManager : public Singleton<UserInfoManager> {
 public:
  DateTime LastLoginTime() const { return lastLoginTime_; }
  int TotalCoin() const { return Coin + FreeCoin; }
  int TotalSeal() const { return Seal + FreeSeal; }

  void SendUpdateLogEventReq(std::string event_name, std::string content_body,
                             std::string content_body_log);

  int Coin = 0;
  int FreeCoin = 0;
  int Seal = 0;
  int FreeSeal = 0;
  int currentEventStep = 0;
  DateTime lastLoginTime_;
  DateTime boosterExpiry_at_;
  PlayerVideo player_video_cooldown_list;

 private:
  void OnAwake() override { Owner().KeepAcrossScenes(); }
};
