// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/gacha/unit_details_item.h"

#include "framework/catalogue/unit_info_manager.h"
#include "platform/engine/binder.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"

namespace {

// Writes one unit's odds into a table row, in whole hundredths of a percent throughout. A total is
// divided by the rarity's weight and cut, not rounded: odds of 300 with weight 2 of 7 give 600 / 7
// = 85, shown as 0.85%.
std::string ShareText(Hundredths total, std::int64_t weights) {
  // A rarity whose weights are all 0 would divide nothing by nothing; it shows no odds instead.
  return weights > 0 ? PercentText(total / weights) : kNoOdds;
}

}  // namespace

std::string PercentText(Hundredths odds) {
  // The remainder is padded to two digits, so 105 reads 1.05% and not 1.5%.
  return FormatText("{0}.{1:D2}%", odds / 100, odds % 100);
}

void UnitDetailsItem::SetData(int unit_id, Hundredths total_probability,
                              std::int64_t same_rare_count) {
  const UnitInfo& unit = UnitInfoManager::Instance().RequireUnitInfo(unit_id);
  std::string stars;
  for (int i = 0; i < unit.rare; ++i) stars += "★";
  characterName->SetText(unit.name);
  rarityNum->SetText(stars);
  charProbability->SetText(ShareText(total_probability, same_rare_count));
}

void UnitDetailsItem::Bind(Binder& bind) {
  BIND_FIELD(characterName);
  BIND_FIELD(rarityNum);
  BIND_FIELD(charProbability);
}

void UnitDetailItemP11::SetDataSpecial(int unit_id, Hundredths total_probability_normal,
                                       Hundredths total_probability_special,
                                       std::int64_t same_rare_count) {
  SetData(unit_id, total_probability_normal, same_rare_count);
  // A special total of 0 shows the dash, while a normal total of 0 with some weight reads 0.00%.
  charSpecialProbability->SetText(total_probability_special == 0
                                      ? kNoOdds
                                      : ShareText(total_probability_special, same_rare_count));
}

void UnitDetailItemP11::Bind(Binder& bind) {
  // The base binds the three labels that SetData writes to.
  UnitDetailsItem::Bind(bind);
  BIND_FIELD(charSpecialProbability);
}

REGISTER_COMPONENT(UnitDetailsItem);
REGISTER_COMPONENT(UnitDetailItemP11);
