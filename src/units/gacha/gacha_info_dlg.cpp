// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/gacha/gacha_info_dlg.h"

#include "network/client/network_processer.h"
#include "network/records/api_command.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_sprite.h"
#include "rules/content/gashapon_function.h"
#include "units/gacha/gacha_odds_section.h"

namespace {

// The height of an eleven-draw's heading and table of rarities, in labels.
constexpr float kHeadingLines = 8;

// Fetches the odds when the dialog starts, fills four sections with them and then places the
// sections one below another. The rarity figures must come first, because the units' shares are
// worked out from them, and the placing must come last, because heights depend on how many rows
// each section has gained. If either request fails, the steps after it are skipped. RowsHeight
// gives a section's height as its rows plus some spare ones, times the height of a row.
float RowsHeight(const GachaOddsSection& section, int extraRows) {
  return section.RowHeight() * static_cast<float>(section.RowCount() + extraRows);
}

// Moves a section vertically only; its own x is kept.
void PlaceAt(const GachaOddsSection& section, float y) {
  section.Owner().SetLocalPosition(Vec2(section.Owner().LocalPosition().x, y));
}

}  // namespace

void GachaInfoDlg::Start() {
  DialogBase::Start();
  StartTask(RequestOdds());
}

Task GachaInfoDlg::RequestOdds() {
  const std::array sections = {nomalContent, paiPremium11Content, premium11Content, premiumContent};
  const auto rarities = co_await NetworkProcesser::Request<APIGashaponRarityProbabilityRes>(
      APICommand::GASHAPON_RARITY_PROBABILITY, APIGashaponRarityProbabilityReq{},
      GashaponFunction::gashapon_rarity_probability);
  if (!rarities) co_return;
  for (const auto& section : sections) section->ShowRarities(rarities->field);

  // Sent only after the rarities are in, since ShowUnits multiplies by the figures ShowRarities
  // stored.
  const auto units = co_await NetworkProcesser::Request<APIGashaponProbabilityAllRes>(
      APICommand::GASHAPON_PROBABILITY_ALL, APIGashaponProbabilityAllReq{},
      GashaponFunction::gashapon_probability_all);
  if (!units) co_return;
  for (const auto& section : sections) section->ShowUnits(units->field);
  StackSections();
}

void GachaInfoDlg::StackSections() {
  // Measured on an eleven-draw section, as LabelHeight needs a special frame to read from.
  const float heading = kHeadingLines * premium11Content->LabelHeight();
  float y = 0;
  if (paiPremium11Content->RowCount() > 0) {
    // The paid section hangs below the dialog's own place; without it the rest starts at 0.
    y = Owner().LocalPosition().y - heading - noteContent->Height() -
        RowsHeight(*paiPremium11Content, 0);
  } else {
    // An empty paid section is hidden and takes up no height.
    paiPremium11Content->Owner().SetActive(false);
  }
  PlaceAt(*premium11Content, y);
  // y falls as the sections go down. From 0, with labels of 20 and four rows of 30, the heading
  // takes 160 and five rows 150, so the next section starts at -310.
  y -= heading + RowsHeight(*premium11Content, 1);
  PlaceAt(*premiumContent, y);
  PlaceAt(*nomalContent, y - RowsHeight(*premiumContent, 1));
}

void GachaInfoDlg::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(paiPremium11Content);
  BIND_FIELD(premium11Content);
  BIND_FIELD(premiumContent);
  BIND_FIELD(nomalContent);
  BIND_FIELD(noteContent);
}

REGISTER_COMPONENT(GachaInfoDlg);
