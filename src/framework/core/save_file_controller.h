// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/core/cds.h"
#include "network/records/shop_records.h"
#include "platform/engine/singleton.h"

// Keeps the battle items' prices in a save file.
class SaveFileController : public Singleton<SaveFileController> {
 public:
  void InitPriceItems(const std::vector<APIItemAllRes::Field>& listItemsPrice);
  void LoadPriceItems();

  CDS cdsPriceItems;

 private:
  void OnAwake() override { Owner().KeepAcrossScenes(); }
};
