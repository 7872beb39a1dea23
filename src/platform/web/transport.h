// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/wire/http.h"

// One request on its way. The transport may fill it from another thread, so `response` and `error`
// are read only once `finished` is set.
struct Transfer {
  // Ends without a response.
  void Fail(std::string reason) {
    error = std::move(reason);
    finished = true;
  }

  wire::Request request;
  wire::Response response;
  std::string error;  // why no response came; empty when one did, whatever its status
  std::atomic<float> progress = 0;
  std::atomic<bool> finished = false;
  std::atomic<bool> abandoned = false;
};

// Carries requests to the game's server. Posts arrive there one by one, in the order started.
class Transport {
 public:
  virtual ~Transport() = default;

  virtual void Start(std::shared_ptr<Transfer> transfer) = 0;
  // Whether the server keeps its files on this device's disk, as the one in the game does.
  virtual bool IsOnThisDevice() const { return false; }
  // Blocks until everything started has finished.
  virtual void WaitUntilIdle() = 0;

  // Sends a request and blocks until it has finished. For tools and tests; the game never blocks.
  std::shared_ptr<const Transfer> Exchange(wire::Request request) {
    const auto transfer = std::make_shared<Transfer>();
    transfer->request = std::move(request);
    Start(transfer);
    WaitUntilIdle();
    return transfer;
  }
};
