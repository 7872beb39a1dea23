// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/backend_service.h"
#include "network/client/connection.h"

// A request that a server rule answers.
class BackendConnection : public Connection {
 public:
  // None when the rule failed or the time ran out before it reported.
  using Subscriber = std::function<void(const std::optional<BackendResult>&)>;

  std::vector<Subscriber> OnResponse;

 private:
  friend struct BackendRequest;

  ConnectionRoad& Road() const override;
  Task AwaitAnswer() override;
  void Deliver() override;

  std::optional<BackendService> service_;
};

// Makes the connections of the backend road.
struct BackendRequest {
  static BackendConnection& Create(std::string apiCommand, BoundRule rule);
  // Nothing on this road is sent in Base64.
  static std::string Base64Encode(std::string_view text);
  static ConnectionRoad& Road();
  static void Delete() { Road().Delete(); }
};
