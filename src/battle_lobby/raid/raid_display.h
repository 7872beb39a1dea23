// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "network/records/raid_records.h"

// What the raid screens read from a raid's row, and how they word it.

class UIProgressBar;

// Whatever the case of its letters.
bool HasStatus(const rows::Raid& raid, std::string_view status);
// Seconds since the row arrived. Every countdown is the row's figure less this.
float SecondsSinceListed(const rows::Raid& raid);

std::string CountdownText(float seconds);
std::string BossName(const rows::Raid& raid);
// Sets the bar, and the percentage in its child "Label".
void ShowBossHealth(UIProgressBar& bar, const rows::Raid& raid);
