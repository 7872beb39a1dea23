// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/units/blow.h"

#include "battle/units/unit.h"
#include "framework/catalogue/unit_info_for_battle.h"
#include "platform/engine/random.h"
#include "platform/text/numbers.h"

namespace {

constexpr int kCriticalFactor = 2;

}  // namespace

int Blow::AdvantageType(const std::string& text) {
  // Text that is not a number turns the advantage off.
  return TryParseInt(text).value_or(kNoAdvantage);
}

bool Blow::RollCritical() const {
  return Random::Range(0, 100) < criticalChance;
}

int Blow::DamageTo(const Unit& victim, bool critical) const {
  const auto& stats = victim.GetUnitInfo();
  const bool advantage = stats && advantageType != kNoAdvantage && stats->type == advantageType;
  // The advantage power replaces the normal one and is not added: with power 10 and advantagePower
  // 15, a critical hit on that type does 30. A victim without stats takes the normal power.
  const int base = advantage ? advantagePower : power;
  return critical ? base * kCriticalFactor : base;
}
