// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/web/transport.h"

// Stands between the game and its transport, so that the driver can count the game's calls and
// act at a chosen one of them. Its own calls, such as reading a record, go around it.
class CallWatch final : public Transport {
 public:
  using Hook = std::function<void(const std::string& name)>;

  explicit CallWatch(std::shared_ptr<Transport> inner) : inner_(std::move(inner)) {}

  void Start(std::shared_ptr<Transfer> transfer) override;
  void WaitUntilIdle() override { inner_->WaitUntilIdle(); }
  bool IsOnThisDevice() const override { return inner_->IsOnThisDevice(); }

  // The calls and old-road commands that the game has sent, by the names that the server counts.
  const std::vector<std::string>& Sent() const { return sent_; }
  // Runs the hook just before the n-th call from now, of that name if one is given, is sent.
  void BeforeCall(int nth, std::string name, Hook hook);
  // Keeps back every call after the n-th from now: they never reach the server, nor end.
  void HoldAfter(int nth);

 private:
  std::shared_ptr<Transport> inner_;
  std::vector<std::string> sent_;
  struct Waiting {
    int nth = 0;
    std::string name;
    Hook hook;
  };
  std::vector<Waiting> waiting_;
  std::optional<size_t> holdFrom_;
};
