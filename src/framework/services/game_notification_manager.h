// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/singleton.h"
#include "platform/wire/backend_calls.h"

// Holds the notification switch, and schedules reminders while the game is in the background.
class GameNotificationManager : public Singleton<GameNotificationManager> {
 public:
  // At sign-in: gives the profile what the reminders are timed by.
  void Init(const backend::TextMap& user_data);
  void LocalPush(bool push);
  void SendNotification(std::string title, std::string text);

  bool pushEnabled = false;

 private:
  void OnAwake() override;
  void OnAppFocus(bool focused) override;
  void RequestAuthorization();
  Task RecoverHearts(backend::TextMap user_data);
  void SendScheduledNotification();
  void ClearScheduledNotification();
};
