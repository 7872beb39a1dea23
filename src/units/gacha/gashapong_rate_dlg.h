// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"
#include "network/records/gashapon_records.h"
#include "platform/engine/asset.h"

class RareGradeObject;
class UIGrid;

// One rarity of a banner: how many units it holds and how likely it is.
class GashapongRateItem : public Component {
 public:
  void InitItem(const rows::RarityRate& rate);
  void Bind(Binder& bind) override;

 private:
  Ref<UILabel> countLabel_;
  Ref<UILabel> probablityLabel_;
  Ref<RareGradeObject> rare_;
};

// The odds of one banner, by rarity.
class GashapongRateDlg : public DialogBase {
 public:
  void Init(const std::vector<rows::RarityRate>& rates);
  void Bind(Binder& bind) override;

 private:
  Ref<UIGrid> grid_;
  TemplatePtr itemPrefab_;
};
