// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/client/network_setting.h"

#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"

// Binds the fields of the network settings and tells whether a wait has outlasted timeout_.
void NetworkSetting::NetworkInfo::Bind(Binder& bind) {
  BIND_FIELD(appUrl_);
  BIND_FIELD(resUrl_);
}

// The limit itself counts: with timeout_ 5, a wait begun at 100 is timed out at 105.
bool NetworkSetting::IsTimedOut(double startTime) const {
  return timeout_ > 0 && Time::RealNow() - startTime >= timeout_;
}

void NetworkSetting::Bind(Binder& bind) {
  BIND_OPTIONAL(connectionView_);
  BIND_FIELD(timeout_);
  BIND_FIELD(develop_);
  BIND_FIELD(test_);
  BIND_FIELD(staging_);
  BIND_FIELD(production_);
}

REGISTER_COMPONENT(NetworkSetting);
