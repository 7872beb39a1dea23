// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "network/records/reward.h"

// What the screens that hand out rewards share.

// The results that say that the player has no room for a reward. Pass them as handled codes.
std::vector<int> RewardRefusalCodes();
// Tells the player when the result is one of them, and says whether it was.
bool ShowRewardRefusal(int result);
// Copies the reward's new totals into the profile. An unknown kind changes nothing.
void ApplyReward(const NetworkCommClass::Reward& reward);
