// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/records/gashapon_records.h"
#include "platform/engine/asset.h"
#include "units/gacha/unit_details_item.h"

class UIGrid;

// The odds of one kind of banner: a figure for each rarity, then a line for each unit.
class GachaOddsSection : public Component {
 public:
  void ShowRarities(const std::vector<rows::RarityOdds>& odds);
  // Shares out the figures that ShowRarities has been given.
  void ShowUnits(const std::vector<rows::UnitOdds>& odds);

  int RowCount() const;
  float RowHeight() const;
  float LabelHeight() const;
  void Bind(Binder& bind) override;

 private:
  using OddsByRarity = std::map<int, Hundredths>;

  bool IsElevenDraw() const { return !specialFrame_.empty(); }
  OddsByRarity ShowFrame(const std::vector<rows::RarityOdds>& odds, int group,
                         const std::vector<Ref<UILabel>>& labels) const;
  void AddUnits(int rarity, const std::vector<rows::UnitOdds>& units);

  int order_ = 0;  // tells the kinds of banner apart
  Ref<UILabel> titleLabel_;
  std::vector<Ref<UILabel>> normalFrame_;   // by rarity, from 1
  std::vector<Ref<UILabel>> specialFrame_;  // none for a single draw
  Ref<UIGrid> grid_;
  TemplatePtr rowPrefab_;
  OddsByRarity normalOdds_;
  OddsByRarity specialOdds_;
};
