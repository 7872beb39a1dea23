#include "platform/device/notification_center.h"

#include <algorithm>

#include "platform/device/device_file.h"
#include "platform/device/later.h"
#include "platform/engine/engine.h"
#include "platform/engine/report.h"
#include "platform/engine/system.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "platform/time/device_clock.h"

namespace device {
namespace {

constexpr char kFile[] = "notifications.json";

void DeliverDueNotifications() {
  Guarded("notifications", [] { NotificationCenter::Get().DeliverDue(); });
}

REGISTER_SYSTEM(Phase::kAnswers, DeliverDueNotifications);

}  // namespace

NotificationCenter& NotificationCenter::Get() {
  return PerRun<NotificationCenter>();
}

void NotificationCenter::Initialize() {
  using List = std::vector<Notification>;
  scheduled_ = json::TryRead<List>(ReadFile(DeviceFile(kFile)).value_or("")).value_or(List());
  for (const Notification& notification : scheduled_) lastId_ = std::max(lastId_, notification.id);
}

void NotificationCenter::RegisterChannel(NotificationChannel channel) {
  channels_.push_back(std::move(channel));
}

int NotificationCenter::Schedule(Notification notification) {
  if (std::ranges::count(channels_, notification.channelId, &NotificationChannel::id) == 0) {
    throw std::invalid_argument("there is no notification channel " + notification.channelId);
  }
  notification.id = ++lastId_;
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
  const auto first = std::ranges::min_element(scheduled_, {}, &Notification::fireTime);
  if (first->fireTime > DeviceClock::UtcNow()) return;
  const Notification due = *first;
  scheduled_.erase(first);
  Save();
  Raise(onReceived, due);
}

void NotificationCenter::Save() const {
  ReplaceFile(DeviceFile(kFile), json::Write(scheduled_));
}

}  // namespace device
