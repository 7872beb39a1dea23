// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace device {

struct PushMessage {
  struct Display {
    std::string title;
    std::string body;
  };

  std::string from;
  std::optional<Display> notification;
};

// How an operation of the push client ended.
struct PushOutcome {
  enum class Status { kRunning, kCompleted, kCancelled, kFailed };

  Status status = Status::kRunning;
  std::string error;
};

// The push client. Its token is made and kept on this device; no outside service knows it, so
// messages only come through Receive. Completions and events arrive on the next frame.
class PushMessaging {
 public:
  using Completion = std::function<void(const PushOutcome&)>;

  static PushMessaging& Get();

  // Completes when the client can keep its token.
  void CheckDependencies(Completion done);
  // Raises onToken with the kept token or, when there is none, a new one.
  void RequestToken(Completion done = {});
  void DeleteToken(Completion done = {});
  void Subscribe(std::string topic, Completion done = {});
  void RequestPermission(Completion done = {});

  bool IsSubscribed(const std::string& topic) const { return topics_.contains(topic); }
  // A device without a token receives nothing.
  void Receive(PushMessage message);

  std::function<void(const std::string& token)> onToken;
  std::function<void(const PushMessage&)> onMessage;

 private:
  std::set<std::string> topics_;
};

}  // namespace device
