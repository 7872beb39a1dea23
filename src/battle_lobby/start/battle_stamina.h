// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/shared/define.h"
#include "platform/backend/backend.h"
#include "platform/time/date_time.h"

// The stamina that a battle type spends, and the video that gives one back.
class BattleStamina {
 public:
  explicit BattleStamina(Define::BattleType type) : isRaid_(type == Define::BattleType::RAID) {}

  int Left() const;
  const char* ShortageMessage() const;
  const char* VideoQuestion() const;

  bool IsVideoReady(DateTime serverTime) const;
  // Adds one on the backend only, since the battle that follows spends it.
  backend::Call<backend::Done> GrantVideoReward() const;
  // From the server's time, once that has arrived.
  void StartVideoCooldown() const;

 private:
  std::string& LastVideoTime() const;
  void StartVideoCooldownAt(DateTime serverTime) const;

  bool isRaid_;
};
