// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/device/notification_center.h"

#include <algorithm>

#include "platform/device/device_file.h"
#include "platform/device/later.h"
#include "platform/engine/engine.h"
#include "platform/engine/report.h"
#include "platform/engine/system.h"
#include "platform/json/json.h"
#include "platform/storage/kept_file.h"
#include "platform/time/device_clock.h"

namespace device {
namespace {

using List = std::vector<Notification>;

// Only a cache: the game schedules its notifications again.
KeptFile ScheduleFile() {
  const auto isGood = [](std::string_view text) { return json::TryRead<List>(text).has_value(); };
  return KeptFile(DeviceFile("notifications.json"), isGood, std::nullopt);
}

void DeliverDueNotifications() {
  Guarded("notifications", [] { NotificationCenter::Get().DeliverDue(); });
}

REGISTER_SYSTEM(Phase::kAnswers, DeliverDueNotifications);

}  // namespace

NotificationCenter& NotificationCenter::Get() {
  return PerRun<NotificationCenter>();
}

void NotificationCenter::Initialize() {
  // This replaces the list in memory, so it belongs before the first Schedule. A missing or
  // unreadable file gives an empty list.
  scheduled_ = json::TryRead<List>(ScheduleFile().Read().value_or("")).value_or(List());
  // Numbering goes on above the highest kept id: with 3 and 7 in the file, the next one is 8.
  for (const Notification& notification : scheduled_) lastId_ = std::max(lastId_, notification.id);
}

void NotificationCenter::RegisterChannel(NotificationChannel channel) {
  channels_.push_back(std::move(channel));
}

int NotificationCenter::Schedule(Notification notification) {
  // Tested before anything changes, so a refused notification uses up no id. Channels are not
  // saved with the schedule and must be registered in each run.
  if (std::ranges::count(channels_, notification.channelId, &NotificationChannel::id) == 0) {
    throw std::invalid_argument("there is no notification channel " + notification.channelId);
  }
  notification.id = ++lastId_;
  // DeliverDue compares these times with each other and with the UTC clock, so they must all be in
  // UTC.
  notification.fireTime = notification.fireTime.ToUtc();
  scheduled_.push_back(std::move(notification));
  Save();
  return lastId_;
}

void NotificationCenter::CancelAllScheduled() {
  if (scheduled_.empty()) return;
  scheduled_.clear();
  Save();
}

void NotificationCenter::DeliverDue() {
  if (scheduled_.empty()) return;
  // At most one is delivered per call, the earliest; of two with the same time, the one scheduled
  // first goes first and the other waits for the next frame.
  const auto first = std::ranges::min_element(scheduled_, {}, &Notification::fireTime);
  if (first->fireTime > DeviceClock::UtcNow()) return;
  // Copied because the erase destroys the element.
  const Notification due = *first;
  scheduled_.erase(first);
  Save();
  // Raised last, when the list and the file no longer hold it, so the handler may schedule or
  // cancel freely.
  Raise(onReceived, due);
}

void NotificationCenter::Save() const {
  ScheduleFile().Write(json::Write(scheduled_));
}

}  // namespace device
