// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/try_limit.h"

namespace server {

bool TryLimit::IsLocked(const std::string& id, DateTime now) const {
  const auto tries = tries_.find(id);
  return tries != tries_.end() && now < tries->second.lockedUntil;
}

bool TryLimit::CountFailure(const std::string& id, DateTime now) {
  Tries& tries = tries_[id];
  if (tries.failures == 0 || now > tries.firstFailure.AddMinutes(kLockMinutes)) {
    tries = {.failures = 0, .firstFailure = now, .lockedUntil = tries.lockedUntil};
  }
  if (++tries.failures < kFailuresAllowed) return false;
  tries = {.lockedUntil = now.AddMinutes(kLockMinutes)};
  return true;
}

}  // namespace server
