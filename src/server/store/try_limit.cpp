#include "server/store/try_limit.h"

namespace server {

bool TryLimit::IsLocked(const std::string& id, DateTime now) const {
  const std::lock_guard lock(mutex_);
  const auto tries = tries_.find(id);
  return tries != tries_.end() && now < tries->second.lockedUntil;
}

bool TryLimit::CountFailure(const std::string& id, DateTime now) {
  const std::lock_guard lock(mutex_);
  Tries& tries = tries_[id];
  if (tries.failures == 0 || now > tries.firstFailure.AddMinutes(kLockMinutes)) {
    tries = {.failures = 0, .firstFailure = now, .lockedUntil = tries.lockedUntil};
  }
  if (++tries.failures < kFailuresAllowed) return false;
  tries = {.lockedUntil = now.AddMinutes(kLockMinutes)};
  return true;
}

void TryLimit::Forget(const std::string& id) {
  const std::lock_guard lock(mutex_);
  tries_.erase(id);
}

}  // namespace server
