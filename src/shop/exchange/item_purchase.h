// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "network/client/network_processer.h"
#include "network/records/shop_records.h"
#include "platform/backend/call.h"

// Battle items are sold in threes.
inline constexpr int kItemsPerPurchase = 3;

// In coins.
int ItemPurchasePrice(int itemId);
// The rule that serves a purchase, for this run. Ours keeps the count at its cap and never answers
// 1617, so a test stands in for a server that does.
NetworkProcesser::Rule<APIItemBuyReq>& ItemPurchaseRule();
// After a success the profile has the new coins and count by the time that the call completes.
backend::Call<APIItemBuyRes> PurchaseItems(int itemId, std::vector<int> handledCodes = {});
