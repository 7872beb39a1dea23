#pragma once

#include "framework/core/singleton.h"
#include "platform/time/date_time.h"

// The player's profile.
class UserInfoManager : public Singleton<UserInfoManager> {
 public:
  DateTime LastLoginTime() const { return lastLoginTime_; }

  DateTime lastLoginTime_;

 private:
  void OnAwake() override { Owner().KeepAcrossScenes(); }
};
