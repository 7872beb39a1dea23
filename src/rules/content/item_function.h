// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/backend_service.h"

// Declares the rules for items, coins, hearts and collections as static methods without state;
// what must last between two calls lies in the player's stored record.
struct APIBoosterAllReq;
struct APIBuyCoinReq;
struct APIBuyHeartReq;
struct APICoinPriceAllReq;
struct APICollectionAllReq;
struct APICollectionRewardReq;
struct APIGainMinigameCoinReq;
struct APIHeartPriceAllReq;
struct APIItemAllReq;
struct APIItemBuyReq;
struct APIRemainMinigameCoinReq;

// The rules of the shop, the mini-game's coins and the collection book.
class ItemFunction {
 public:
  static RuleTask item_all(APIItemAllReq request, BackendService& service);
  static RuleTask collection_all(APICollectionAllReq request, BackendService& service);
  // Needs the flags that collection_all stores, and refuses a page that has none.
  static RuleTask collection_reward(APICollectionRewardReq request, BackendService& service);
  static RuleTask remain_minigame_coin(APIRemainMinigameCoinReq request, BackendService& service);
  // Pays only if the record has a payout row, which remain_minigame_coin creates. Without one it
  // succeeds and grants nothing.
  static RuleTask gain_minigame_coin(APIGainMinigameCoinReq request, BackendService& service);
  static RuleTask coin_price_all(APICoinPriceAllReq request, BackendService& service);
  static RuleTask heart_price_all(APIHeartPriceAllReq request, BackendService& service);
  static RuleTask booster_all(APIBoosterAllReq request, BackendService& service);
  static RuleTask buy_coin(APIBuyCoinReq request, BackendService& service);
  static RuleTask buy_heart(APIBuyHeartReq request, BackendService& service);
  // Its request type is APIItemBuyReq, with the words the other way round from buy_coin and
  // buy_heart.
  static RuleTask buy_item(APIItemBuyReq request, BackendService& service);
};
