// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class Unit;

// What one melee hit or one missile does to whoever it strikes.
struct Blow {
  static constexpr int kNoAdvantage = -1;

  // The unit type in a master record's `advantage` text.
  static int AdvantageType(const std::string& text);

  bool RollCritical() const;
  int DamageTo(const Unit& victim, bool critical) const;

  int power = 0;
  int advantageType = kNoAdvantage;
  int advantagePower = 0;  // against that type
  int criticalChance = 0;  // percent
};
