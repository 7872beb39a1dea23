#pragma once

#include <vector>

#include "network/records/shop_records.h"
#include "platform/backend/call.h"

// Battle items are sold in threes.
inline constexpr int kItemsPerPurchase = 3;

// In coins.
int ItemPurchasePrice(int itemId);
// After a success the profile has the new coins and count by the time that the call completes.
backend::Call<APIItemBuyRes> PurchaseItems(int itemId, std::vector<int> handledCodes = {});
