// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/client/backend_connection.h"

#include "network/client/network_setting.h"
#include "platform/engine/game_time.h"
#include "platform/text/encoding.h"

namespace {

// Runs a bound server rule as a connection on a road of its own. Create stores the rule and its
// command in the service, which must happen before AwaitAnswer uses it; Deliver then passes on
// whatever result is there, even none.
struct BackendRoad : ConnectionRoad {};

}  // namespace

ConnectionRoad& BackendRequest::Road() {
  return PerRun<BackendRoad>();
}

std::string BackendRequest::Base64Encode(std::string_view text) {
  return EncodeBase64(text);
}

BackendConnection& BackendRequest::Create(std::string apiCommand, BoundRule rule) {
  BackendConnection& connection = *Road().Object().Add<BackendConnection>();
  connection.service_.emplace(std::move(rule), std::move(apiCommand));
  return connection;
}

ConnectionRoad& BackendConnection::Road() const {
  return BackendRequest::Road();
}

Task BackendConnection::AwaitAnswer() {
  const double start = Time::RealNow();
  // Started as a separate task, because awaiting it directly would keep the time limit from ending
  // the wait.
  StartTask(service_->Execute());
  co_await WaitUntil(
      [&] { return service_->isDone || NetworkSetting::Instance()->IsTimedOut(start); });
}

void BackendConnection::Deliver() {
  for (const Subscriber& subscriber : OnResponse) subscriber(service_->result);
}
