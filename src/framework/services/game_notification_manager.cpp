// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/services/game_notification_manager.h"

#include "framework/player/user_info_manager.h"
#include "framework/services/gcm_manager.h"
#include "network/models/keys.h"
#include "network/models/stored_data.h"
#include "network/shared/player_utility.h"
#include "network/shared/string_message.h"
#include "platform/backend/backend.h"
#include "platform/device/notification_center.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/time/device_clock.h"

namespace {

// Schedules local reminders when the game loses focus and cancels them when it comes back, as long
// as pushEnabled is set. Setting up the notification centre gives that switch its first value, and
// LocalPush changes it later together with the push messaging of GCMManager. At sign-in, Init puts
// the video cooldowns and the recovered hearts into UserInfoManager, which is asked for the
// remaining seconds when reminders are made.
constexpr char channelId[] = "game_channel10";
constexpr char kPremiumGachaReady[] = "プレミアムガチャが回せます";

// Counts from the device's clock, so 0 means now and 1800 means half an hour from now. Gives the
// id of the notification.
int Schedule(std::string title, std::string text, double afterSeconds) {
  return device::NotificationCenter::Get().Schedule(
      {.title = std::move(title),
       .text = std::move(text),
       .fireTime = DeviceClock::Now().AddSeconds(afterSeconds),
       .channelId = channelId});
}

}  // namespace

// Set up at once, so that the stored switch, which can only be applied later, has the last word.
void GameNotificationManager::OnAwake() {
  Owner().KeepAcrossScenes();
  RequestAuthorization();
}

void GameNotificationManager::RequestAuthorization() {
  device::NotificationCenter& center = device::NotificationCenter::Get();
  // If the centre cannot be set up, the switch goes off and focus changes schedule nothing. The
  // channel is registered here because every notification of this class names it.
  try {
    center.Initialize();
    center.RegisterChannel({channelId, "Default Game Channel", "Generic notifications"});
    center.onReceived = [](const device::Notification&) {
      CLog::Log("receive local notification");
    };
    pushEnabled = true;
  } catch (const std::runtime_error&) {
    pushEnabled = false;
  }
}

// The cooldowns are in the data already and are read at once, but the hearts must wait for the
// server's time.
void GameNotificationManager::Init(const backend::TextMap& user_data) {
  if (user_data.contains(UserKey::kVideoCooldown)) {
    json::ReadInto(json::Parse(user_data.at(UserKey::kVideoCooldown)),
                   UserInfoManager::Instance().player_video_cooldown_list);
  }
  StartTask(RecoverHearts(user_data));
}

// Takes its own copy of the data, because it goes on after Init has returned. If the time cannot
// be read, the profile's hearts stay as they were.
Task GameNotificationManager::RecoverHearts(backend::TextMap user_data) {
  const auto now = co_await backend::ReadServerTime();
  if (!now) co_return CLog::Error(fmt::format("{} {}", now.Failure().code, now.Failure().message));

  const PlayerUtility::Recovery recovery = PlayerUtility::heart_recovery(user_data, *now);
  UserInfoManager& user = UserInfoManager::Instance();
  user.Heart = recovery.count;
  user.LeftHeartChargeSec = recovery.secondsToNext;
}

void GameNotificationManager::LocalPush(bool push) {
  pushEnabled = push;
  push ? GCMManager::Instance().EnableMessaging() : GCMManager::Instance().DisableMessaging();
}

// Cancelling on return keeps the reminders of one absence from adding to those of the next.
void GameNotificationManager::OnAppFocus(bool focused) {
  if (pushEnabled) focused ? ClearScheduledNotification() : SendScheduledNotification();
}

void GameNotificationManager::SendScheduledNotification() {
  if (!backend::IsSignedIn()) return;
  UserInfoManager& user = UserInfoManager::Instance();
  // Zero or less means there is nothing left to wait for, so no reminder is made. With 600 seconds
  // left, it fires ten minutes after the game loses focus.
  if (const double seconds = user.GetLeftFullyHeartRecoverySec(); seconds > 0) {
    Schedule(Define::StringMessage::PUSH_NOTIFICATION_HEART_FULL, "", seconds);
  }
  if (const double seconds = user.GetLeftAdsGashaPremiumSec(); seconds > 0) {
    Schedule(kPremiumGachaReady, "", seconds);
  }
}

// Cancels everything still scheduled, not only the two reminders.
void GameNotificationManager::ClearScheduledNotification() {
  device::NotificationCenter::Get().CancelAllScheduled();
}

void GameNotificationManager::SendNotification(std::string title, std::string text) {
  CLog::Log(
      fmt::format("Sending notification id {}", Schedule(std::move(title), std::move(text), 0)));
}

REGISTER_COMPONENT(GameNotificationManager);
