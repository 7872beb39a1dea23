// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class UILabel;

// Odds are whole hundredths of a percent, so that cutting them to two decimals is exact.
using Hundredths = std::int64_t;

inline constexpr char kNoOdds[] = "ー";
// 123 reads "1.23%".
std::string PercentText(Hundredths odds);

// One unit's line in the table of odds. A total is its rarity's odds times the unit's weight, and
// same_rare_count the weight of the whole rarity.
class UnitDetailsItem : public Component {
 public:
  void SetData(int unit_id, Hundredths total_probability, std::int64_t same_rare_count);
  void Bind(Binder& bind) override;

 private:
  Ref<UILabel> characterName;
  Ref<UILabel> rarityNum;
  Ref<UILabel> charProbability;
};

// The same with the odds in the last, guaranteed draw of eleven.
class UnitDetailItemP11 : public UnitDetailsItem {
 public:
  void SetDataSpecial(int unit_id, Hundredths total_probability_normal,
                      Hundredths total_probability_special, std::int64_t same_rare_count);
  void Bind(Binder& bind) override;

 private:
  Ref<UILabel> charSpecialProbability;
};
