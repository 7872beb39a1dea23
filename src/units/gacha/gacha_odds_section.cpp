// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/gacha/gacha_odds_section.h"

#include "framework/catalogue/unit_info_manager.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_label.h"

namespace {

// Shows the odds of one kind of banner, first by rarity and then unit by unit. ShowRarities writes
// the labels and stores the same figures, rounded down to hundredths of a percent; ShowUnits then
// combines them with each unit's weight and adds a row per unit to the grid. Rows that belong to
// other banners are left out by comparing their order with order_. The row count and heights let a
// caller stack several sections.
constexpr int kNormalGroup = 1;
constexpr int kSpecialGroup = 2;
constexpr int kLeastSpecialRarity = 4;
// The tables count in ten-thousandths of a percent.
constexpr int kTableUnitsPerHundredth = 100;

}  // namespace

void GachaOddsSection::ShowRarities(const std::vector<rows::RarityOdds>& odds) {
  normalOdds_ = ShowFrame(odds, kNormalGroup, normalFrame_);
  specialOdds_ = ShowFrame(odds, kSpecialGroup, specialFrame_);
}

// Labels stand for rarities by position, the first for rarity 1. An empty list of labels gives an
// empty result, as with the special frame of a single draw.
GachaOddsSection::OddsByRarity GachaOddsSection::ShowFrame(
    const std::vector<rows::RarityOdds>& odds, int group,
    const std::vector<Ref<UILabel>>& labels) const {
  OddsByRarity shown;
  int rarity = 0;
  for (const Ref<UILabel>& label : labels) {
    ++rarity;
    const auto row = std::ranges::find_if(odds, [&](const rows::RarityOdds& candidate) {
      return candidate.order == order_ && candidate.rarity == rarity &&
             (!IsElevenDraw() || candidate.group == group);
    });
    const int probability = row == odds.end() ? 0 : row->probability;
    // Integer division drops the rest: 12345 is 1.2345 percent and becomes 123 hundredths, or 1.23
    // percent.
    shown[rarity] = probability / kTableUnitsPerHundredth;
    // Tests the figure before the division, so odds too small for a hundredth are still written as
    // a percentage and not as kNoOdds.
    label->SetText(probability == 0 ? kNoOdds : PercentText(shown[rarity]));
  }
  return shown;
}

void GachaOddsSection::ShowUnits(const std::vector<rows::UnitOdds>& odds) {
  // Runs from the highest rarity down, so the rarest units head the grid.
  for (int rarity = TemplateText::UNIT_RARE_MAX; rarity >= 1; --rarity) {
    std::vector<rows::UnitOdds> units;
    for (const rows::UnitOdds& row : odds) {
      const UnitInfo* unit = UnitInfoManager::Instance().GetUnitInfo(row.unit_id);
      // Units that the catalogue doesn't know are passed over.
      if (row.order == order_ && unit && unit->rare == rarity) units.push_back(row);
    }
    if (!units.empty()) AddUnits(rarity, units);
  }
  grid_->Reposition();
}

void GachaOddsSection::AddUnits(int rarity, const std::vector<rows::UnitOdds>& units) {
  // Only the higher rarities of an eleven-draw get rows that carry both the normal and the special
  // figure.
  const bool special = IsElevenDraw() && rarity >= kLeastSpecialRarity;
  if (!special) titleLabel_->SetText(units.front().gashapon);

  std::int64_t weights = 0;
  for (const rows::UnitOdds& unit : units) weights += unit.probability;
  for (const rows::UnitOdds& unit : units) {
    const Ref<SceneObject> row = Instantiate(rowPrefab_, grid_->Owner());
    // Left undivided and passed on with the sum of weights: 300 hundredths and weights 1 and 3
    // give 300 and 900 over 4, or 75 and 225. A rarity without a label counts as 0.
    const Hundredths total = normalOdds_[rarity] * unit.probability;
    if (special) {
      row->Get<UnitDetailItemP11>()->SetDataSpecial(
          unit.unit_id, total, specialOdds_[rarity] * unit.probability, weights);
    } else {
      row->Get<UnitDetailsItem>()->SetData(unit.unit_id, total, weights);
    }
  }
}

int GachaOddsSection::RowCount() const {
  // Counts the grid's children, so it is meaningful only after ShowUnits.
  return grid_->Owner().ChildCount();
}

float GachaOddsSection::RowHeight() const {
  return grid_->cell.y;
}

float GachaOddsSection::LabelHeight() const {
  // Valid for an eleven-draw only; at() throws when the special frame is empty.
  return specialFrame_.at(0)->Height();
}

void GachaOddsSection::Bind(Binder& bind) {
  BIND_FIELD(order_);
  BIND_FIELD(titleLabel_);
  BIND_FIELD(normalFrame_);
  BIND_FIELD(specialFrame_);
  BIND_FIELD(grid_);
  BIND_FIELD(rowPrefab_);
}

REGISTER_COMPONENT(GachaOddsSection);
