// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "platform/web/transport.h"

// Hands each request straight to a server in this process. No port is opened.
class InProcessTransport : public Transport {
 public:
  using Serve = std::function<wire::Response(const wire::Request&)>;

  explicit InProcessTransport(Serve serve) : serve_(std::move(serve)) {}

  void Start(std::shared_ptr<Transfer> transfer) override {
    transfer->response = serve_(transfer->request);
    transfer->finished = true;
  }
  void WaitUntilIdle() override {}
  bool IsOnThisDevice() const override { return true; }

 private:
  Serve serve_;
};
