// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/losses.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace {

std::mutex mutex;
std::vector<Loss> noted;

}  // namespace

void NoteLoss(Loss loss) {
  const std::scoped_lock lock(mutex);
  // A loss still waiting to be taken is not added twice: two damaged save files noted before
  // TakeLosses give one kSettings.
  if (std::ranges::find(noted, loss) == noted.end()) noted.push_back(loss);
}

std::vector<Loss> TakeLosses() {
  const std::scoped_lock lock(mutex);
  return std::exchange(noted, {});
}
