// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <functional>
#include <string>
#include <vector>

#include "platform/time/date_time.h"

namespace device {

struct NotificationChannel {
  static constexpr int kDefaultImportance = 3;

  std::string id;
  std::string name;
  std::string description;
  int importance = kDefaultImportance;
};

struct Notification {
  std::string title;
  std::string text;
  DateTime fireTime;  // local or UTC when given; UTC once scheduled
  bool autoCancel = true;
  bool showTimestamp = true;
  std::string channelId;
  int id = 0;  // given by Schedule
};
BOOST_DESCRIBE_STRUCT(Notification, (),
                      (title, text, fireTime, autoCancel, showTimestamp, channelId, id))

// The local notifications. Those that are not yet due are kept in a file and outlive the run.
class NotificationCenter {
 public:
  static NotificationCenter& Get();

  // Takes up what earlier runs scheduled. Throws when the file's folder cannot be had.
  void Initialize();
  void RegisterChannel(NotificationChannel channel);

  // Gives the notification's id. Throws for a channel that is not registered.
  int Schedule(Notification notification);
  void CancelAllScheduled();
  const std::vector<Notification>& Scheduled() const { return scheduled_; }

  // Runs once a frame.
  void DeliverDue();

  std::function<void(const Notification&)> onReceived;

 private:
  void Save() const;

  std::vector<NotificationChannel> channels_;
  std::vector<Notification> scheduled_;
  int lastId_ = 0;
};

}  // namespace device
