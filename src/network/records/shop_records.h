// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "network/models/shop_models.h"
#include "network/records/api_record.h"
#include "network/records/balances.h"
#include "network/records/player_records.h"
#include "network/records/reward.h"
#include "platform/json/value.h"

// Battle items, exchanges, boosters, the mini-game and promotion codes.

namespace rows {

// The coins left after buying items, the free ones first as the purchase writes them.
struct FreeFirstCoins {
  int coin_free = 0;
  int coin = 0;
};
BOOST_DESCRIBE_STRUCT(FreeFirstCoins, (), (coin_free, coin))

// The coins left and the number of the item now owned.
struct ItemPurchase {
  using Player = FreeFirstCoins;
  using Item = ItemCount;

  std::vector<Player> player;
  std::vector<Item> item;
};
BOOST_DESCRIBE_STRUCT(ItemPurchase, (), (player, item))

// Coins for seals.
struct CoinOffer {
  int id = 0;
  int coin = 0;
  int extra_coin = 0;
  int seal = 0;
};
// The price right after the id, as the shop's readers are given it.
BOOST_DESCRIBE_STRUCT(CoinOffer, (), (id, seal, coin, extra_coin))

// The offer taken and the balances after it.
struct CoinPurchase {
  int coin_id = 0;
  int coin = 0;
  int coin_free = 0;
  int ios_seal = 0;
  int ios_seal_free = 0;
  int android_seal = 0;
  int android_seal_free = 0;
};
BOOST_DESCRIBE_STRUCT(CoinPurchase, (),
                      (coin_id, coin, coin_free, ios_seal, ios_seal_free, android_seal,
                       android_seal_free))

// Stamina for seals.
struct HeartOffer {
  int id = 0;
  int heart = 0;
  int extra_heart = 0;
  int seal = 0;
};
BOOST_DESCRIBE_STRUCT(HeartOffer, (), (id, seal, heart, extra_heart))

// The offer taken, and both kinds of stamina and the seals after it.
struct HeartPurchase {
  int heart_id = 0;
  std::string heart_type;
  int heart = 0;
  int raid_heart = 0;
  int ios_seal = 0;
  int ios_seal_free = 0;
  int android_seal = 0;
  int android_seal_free = 0;
};
BOOST_DESCRIBE_STRUCT(HeartPurchase, (),
                      (heart_id, heart_type, heart, raid_heart, ios_seal, ios_seal_free,
                       android_seal, android_seal_free))

// The seals left and the booster that now runs.
struct BoosterPurchase {
  using Player = Seals;
  using Booster = ActiveBooster;

  std::vector<Player> player;
  std::vector<Booster> booster;
};
BOOST_DESCRIBE_STRUCT(BoosterPurchase, (), (player, booster))

// The coins that the mini-game can still give today.
struct MinigameAllowance {
  int coin = 0;
};
BOOST_DESCRIBE_STRUCT(MinigameAllowance, (), (coin))

// What was granted.
struct Granted {
  std::vector<NetworkCommClass::Reward> reward;
};
BOOST_DESCRIBE_STRUCT(Granted, (), (reward))

}  // namespace rows

struct APIItemAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIItemAllReq, (APIRequest), ())
using APIItemAllRes = RowsResponse<rows::Item>;

struct APIItemBuyReq : APIRequest {
  int item_id = 0;
  int count = 0;
};
BOOST_DESCRIBE_STRUCT(APIItemBuyReq, (APIRequest), (item_id, count))
using APIItemBuyRes = RowsResponse<rows::ItemPurchase>;

struct APICoinPriceAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APICoinPriceAllReq, (APIRequest), ())
using APICoinPriceAllRes = RowsResponse<rows::CoinOffer>;

struct APIBuyCoinReq : APIRequest {
  int coin_id = 0;
};
BOOST_DESCRIBE_STRUCT(APIBuyCoinReq, (APIRequest), (coin_id))
using APIBuyCoinRes = RowsResponse<rows::CoinPurchase>;

struct APIHeartPriceAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIHeartPriceAllReq, (APIRequest), ())
using APIHeartPriceAllRes = RowsResponse<rows::HeartOffer>;

struct APIBuyHeartReq : APIRequest {
  std::string heart_type;  // one of Define::HeartType
  int heart_id = 0;
};
BOOST_DESCRIBE_STRUCT(APIBuyHeartReq, (APIRequest), (heart_type, heart_id))
using APIBuyHeartRes = RowsResponse<rows::HeartPurchase>;

struct APIBoosterAllReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIBoosterAllReq, (APIRequest), ())
namespace rows {

// A booster as the list of them writes it: its length before its price.
struct BoosterOffer {
  int id = 0;
  std::string category;
  int time_second = 0;
  int seal = 0;
};
BOOST_DESCRIBE_STRUCT(BoosterOffer, (), (id, category, time_second, seal))

}  // namespace rows

using APIBoosterAllRes = RowsResponse<rows::BoosterOffer>;

struct APIActiveBoosterReq : APIRequest {
  int booster_id = 0;
};
BOOST_DESCRIBE_STRUCT(APIActiveBoosterReq, (APIRequest), (booster_id))
using APIActiveBoosterRes = RowsResponse<rows::BoosterPurchase>;

struct APIRemainMinigameCoinReq : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIRemainMinigameCoinReq, (APIRequest), ())
using APIRemainMinigameCoinRes = RowsResponse<rows::MinigameAllowance>;

struct APIGainMinigameCoinReq : APIRequest {
  int coin = 0;
};
BOOST_DESCRIBE_STRUCT(APIGainMinigameCoinReq, (APIRequest), (coin))
using APIGainMinigameCoinRes = RowsResponse<rows::Granted>;

struct APIPromotionCodeReq : APIRequest {
  std::string code;
};
BOOST_DESCRIBE_STRUCT(APIPromotionCodeReq, (APIRequest), (code))
using APIPromotionCodeRes = RowsResponse<rows::Granted>;

struct APIAdRewardReq : APIRequest {
  std::string app_id;
};
BOOST_DESCRIBE_STRUCT(APIAdRewardReq, (APIRequest), (app_id))
using APIAdRewardRes = APIResponse;

// One row of the older shop lists: the texts of its picture, amount, bonus and price.
struct ItemShop {
  std::string image;
  std::string amount;
  std::string bonus;
  std::string price;
};
BOOST_DESCRIBE_STRUCT(ItemShop, (), (image, amount, bonus, price))

using ItemsShopInfo = std::vector<ItemShop>;

// The older form of the three shop lists.
struct APIResShopInfo : APIResponse {
  ItemsShopInfo itemsShopInfo;
};
BOOST_DESCRIBE_STRUCT(APIResShopInfo, (APIResponse), (itemsShopInfo))

struct APIReqCoinsInfo : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIReqCoinsInfo, (APIRequest), ())

using APIResCoinsInfo = APIResShopInfo;

struct APIReqDiamondsInfo : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIReqDiamondsInfo, (APIRequest), ())

using APIResDiamondsInfo = APIResShopInfo;

struct APIReqLivesInfo : APIRequest {};
BOOST_DESCRIBE_STRUCT(APIReqLivesInfo, (APIRequest), ())

using APIResLivesInfo = APIResShopInfo;
