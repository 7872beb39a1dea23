// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/save_file_controller.h"

#include "network/shared/define.h"
#include "platform/engine/clog.h"
#include "platform/text/enum_text.h"

namespace {

// Stores the battle items' coin prices under their enum names and reads them back. Both methods
// start from a fresh CDS, so no price from an earlier call stays in memory.
constexpr char kFileName[] = "PriceItems";

}  // namespace

void SaveFileController::InitPriceItems(const std::vector<APIItemAllRes::Field>& listItemsPrice) {
  using Item = Define::SkillItemIndex;
  cdsPriceItems = CDS(kFileName);
  for (const auto& entry : listItemsPrice) {
    const auto item = static_cast<Item>(entry.item_id);
    // Both bounds are exclusive. If an item occurs twice, its last price wins.
    if (item > Item::NONO && item < Item::MAX_COUNT) {
      cdsPriceItems.AddData(EnumName(item), entry.coin_price);
    }
  }
  // An item that the list lacks keeps the price already in the file.
  cdsPriceItems.Save();
}

void SaveFileController::LoadPriceItems() {
  cdsPriceItems = CDS(kFileName);
  if (!cdsPriceItems.Load()) CLog::Error("Price Item NOT loaded");
}
