// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/web/transport.h"

// Reaches a server over HTTP. Posts and downloads each queue on a thread of their own, so that a
// long download never holds up a call.
class CurlTransport : public Transport {
 public:
  // Throws unless the address starts with http:// or https://.
  explicit CurlTransport(std::string serverUrl);
  // Gives the posts that nobody waited for a moment to reach the server.
  ~CurlTransport() override;

  void Start(std::shared_ptr<Transfer> transfer) override;
  void WaitUntilIdle() override;

 private:
  class Lane;

  std::unique_ptr<Lane> posts_;
  std::unique_ptr<Lane> downloads_;
};
