// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "platform/engine/singleton.h"
#include "platform/storage/write_failures.h"

// Tells the player, on whatever screen is shown, that a save on this device failed and what was
// not saved, once for each run of failures; the game goes on, and saves again when it can.
class SaveFailureNotice : public Singleton<SaveFailureNotice> {
 public:
  static std::string_view TextOf(WriteFailure failure);

 private:
  static constexpr double kRetrySeconds = 2;

  void OnAwake() override;
  void Update() override;
  void RetryHeldWrites();

  double nextRetry_ = 0;
};
