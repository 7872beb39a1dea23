// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/gacha/gashapong_rate_dlg.h"

#include "pieces/rare_grade_object.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/text/format.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_label.h"

// Lists a banner's odds, one row per rarity. Init expects to be called once per dialog, as it adds
// rows without removing earlier ones, and each row fills itself from its record.
void GashapongRateItem::InitItem(const rows::RarityRate& rate) {
  countLabel_->SetText(std::to_string(rate.count));
  // The rate is already a percentage: 1.5 reads 1.50%.
  probablityLabel_->SetText(FormatText("{0:N2}%", rate.rate));
  rare_->InitGrade(rate.rarity);
}

void GashapongRateItem::Bind(Binder& bind) {
  BIND_FIELD(countLabel_);
  BIND_FIELD(probablityLabel_);
  BIND_FIELD(rare_);
}

void GashapongRateDlg::Init(const std::vector<rows::RarityRate>& rates) {
  for (const rows::RarityRate& rate : rates) {
    Instantiate(itemPrefab_, grid_->Owner())->Get<GashapongRateItem>()->InitItem(rate);
  }
  // Only after the last row is in, so that the grid lays out all of them.
  grid_->Reposition();
}

void GashapongRateDlg::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(grid_);
  BIND_FIELD(itemPrefab_);
}

REGISTER_COMPONENT(GashapongRateItem);
REGISTER_COMPONENT(GashapongRateDlg);
