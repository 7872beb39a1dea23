// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/task.h"
#include "platform/time/date_time.h"

// How an attempt to start a booster ended.
struct BoosterActivation {
  enum class Outcome { STARTED, ALREADY_RUNNING, NOT_ENOUGH_SEAL, FAILED };

  Outcome outcome = Outcome::FAILED;
  DateTime serverTime = {};  // when a booster runs
};

// Takes the price and stores the booster in one write, then updates the profile. A booster of the
// same category that still runs is taken into the profile instead, at no charge.
TaskOf<BoosterActivation> ActivateBooster(int boosterId);
