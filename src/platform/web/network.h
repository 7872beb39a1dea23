// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/web/transport.h"

// This run's way to the server. It holds each finished transfer back until a later frame begins,
// and delivers it on the main thread; posts are delivered in the order sent.
class Network {
 public:
  using Receiver = std::function<void(const Transfer&)>;

  static Network& Get();

  // Until a transport is connected, every request fails.
  void Connect(std::shared_ptr<Transport> transport) { transport_ = std::move(transport); }

  bool ServerIsOnThisDevice() const { return transport_ && transport_->IsOnThisDevice(); }

  // While it is false, requests fail without leaving the device.
  bool IsReachable() const { return reachable_; }
  void SetReachable(bool reachable) { reachable_ = reachable; }

  // A request without a target, which is one for another server than ours, fails.
  std::shared_ptr<Transfer> Send(wire::Request request, Receiver receiver);
  bool HasUndelivered() const { return !pending_.empty(); }
  void Deliver();

  // Sees every request that leaves the device.
  std::function<void(const wire::Request&)> onSend;

 private:
  struct Pending {
    std::shared_ptr<Transfer> transfer;
    Receiver receiver;
    std::int64_t frame = 0;
  };

  void Start(const std::shared_ptr<Transfer>& transfer);
  std::vector<Pending> TakeDue();

  std::shared_ptr<Transport> transport_;
  std::vector<Pending> pending_;
  bool reachable_ = true;
};
