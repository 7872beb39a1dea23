// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "network/models/stored_data.h"
#include "network/models/unit_models.h"
#include "platform/time/date_time.h"

// Changes to a player's record in memory. The caller writes the changed keys back afterwards. The
// additions do not test the caps; ZetoUtility::reward does.
namespace PlayerUtility {

// One kind of stamina after recovering.
struct Recovery {
  int count = 0;
  int secondsToNext = 0;  // 0 when full
};

// The time is taken as UTC.
Recovery heart_recovery(UserData& record, DateTime now);
Recovery raid_heart_recovery(UserData& record, DateTime now);

// Recovers, then takes the points, and starts the recovery if the stamina was full. False when
// there are too few.
[[nodiscard]] bool spend_heart(UserData& record, int amount, DateTime now);
[[nodiscard]] bool spend_raid_heart(UserData& record, int amount, DateTime now);

void add_heart(UserData& record, int amount);
void add_raid_heart(UserData& record, int amount);

// Leaves the player's level as it is.
void add_exp(UserData& record, int exp);
void add_seal(UserData& record, int amount);
void add_seal_free(UserData& record, int amount);
void add_coin_free(UserData& record, int amount);
void add_clear_ticket(UserData& record, int amount);

int item_count(const UserData& record, int itemId);
void add_item(UserData& record, int itemId, int count);

// A player holds each kind of unit once. A further copy raises its sc_count, and beyond the limit
// becomes free coins by the title data "unit" and "unit_sell_price". Returns the unit now held.
rows::OwnedUnit add_unit(UserData& record, const TitleData& titles, int unitId, int level, int exp,
                         int scCount);

// Needs the title data "unit" and "unit_exp_master". Gives nothing when the player has no such
// unit, and throws RuleError with NOT_FOUND_MASTER_DATA when the tables do not cover it.
std::optional<rows::OwnedUnit> add_player_unit_exp(UserData& record, const TitleData& titles,
                                                   int uniqueId, int exp);

}  // namespace PlayerUtility
