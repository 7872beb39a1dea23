// SPDX-License-Identifier: GPL-3.0-or-later
// The shop's lists, its exchanges and the purchase of battle items.

#include "framework/player/user_info_manager.h"
#include "network/records/shop_records.h"
#include "network/shared/response_code.h"
#include "platform/engine/clog.h"
#include "platform/text/numbers.h"
#include "rules/content/item_function.h"
#include "rules/function_command.h"

using namespace rule;
using namespace TemplateText;

namespace {

// Reads each offer as CustomData and answers it as Row. The two are the same unless the caller
// names a second type, as the coin, heart and booster lists do.
template <class CustomData, class Row = CustomData>
RuleTask ListCatalog(std::string name) {
  const auto catalog = co_await backend::ReadCatalog(std::move(name));
  if (!catalog) co_return BackendService::Fail(SOURCE_ERROR);

  // An offer's fields come from the JSON in the item's custom_data, not from the catalog's own id
  // and prices. The catalog's order is kept.
  std::vector<CustomData> offers;
  for (const backend::CatalogItem& item : catalog->items)
    offers.push_back(json::Read<CustomData>(item.custom_data));
  co_return RowsAs<Row>(offers);
}

// The result points into the catalog, which must outlive it; null means that no item has the id.
// Catalog ids are text, so "12" matches 12, and an id that is no number matches nothing.
const backend::CatalogItem* FindOffer(const backend::Catalog& catalog, int itemId) {
  for (const backend::CatalogItem& item : catalog.items) {
    if (TryParseInt(item.item_id) == itemId) return &item;
  }
  return nullptr;
}

// An item without a row in the stock counts as none held.
int HeldOf(PlayerItemModel& stock, int itemId) {
  const rows::OwnedItem* item = FindRow(stock.field, &rows::OwnedItem::item_id, itemId);
  return item ? item->count : 0;
}

// Gives the count now held; the caller has made sure that it fits under the cap.
int AddToStock(PlayerItemModel& stock, int itemId, int count) {
  rows::OwnedItem* item = FindRow(stock.field, &rows::OwnedItem::item_id, itemId);
  // A first purchase adds a row for the item, and the count is then added to it as to an existing
  // one: 3 held and 5 bought give 8.
  if (!item) item = &stock.field.emplace_back(rows::OwnedItem{.item_id = itemId});
  item->count += count;
  return item->count;
}

// The inventory only mirrors the record, so the player does not wait for it.
void MirrorPurchases(const backend::CatalogItem& offer, int count) {
  const int price = offer.prices.at(backend::kCoins);
  // One purchase is sent per unit, each at the unit price, so a count of 3 makes three calls. A
  // failure is logged and does not stop the others.
  for (int bought = 0; bought < count; ++bought) {
    backend::PurchaseItem(CatalogName::kItem, offer.item_id, price, backend::kCoins)
        .Then([](const auto& purchase) {
          if (!purchase) CLog::Log(purchase.Failure().message);
        });
  }
}

// Must run after the purse has been charged, since it reports how much of the price came from paid
// and how much from free coins.
void LogSpending(const Purse& coins, const std::string& platform, int itemId) {
  json::Value body = json::Object{{"count", coins.PaidSpent()},
                                  {"count_free", coins.FreeSpent()},
                                  {"type", "item"},
                                  {"platform", platform},
                                  {"mixed_id", itemId}};
  // Printed before the platform is erased: the log call takes the body once with the platform and
  // once without it.
  const std::string content = json::Print(body);
  body.Erase("platform");
  UserInfoManager::Instance().SendUpdateLogEventReq("used_coin_log", content, json::Print(body));
}

}  // namespace

RuleTask ItemFunction::coin_price_all(APICoinPriceAllReq, BackendService&) {
  return ListCatalog<CoinPrice, rows::CoinOffer>(CatalogName::kCoin);
}

RuleTask ItemFunction::heart_price_all(APIHeartPriceAllReq, BackendService&) {
  return ListCatalog<HeartPrice, rows::HeartOffer>(CatalogName::kHeart);
}

RuleTask ItemFunction::booster_all(APIBoosterAllReq, BackendService&) {
  return ListCatalog<Booster, rows::BoosterOffer>(CatalogName::kBooster);
}

// Unlike the price lists, this one comes from title data and not from a catalog.
RuleTask ItemFunction::item_all(APIItemAllReq, BackendService&) {
  return ListTitleData<ItemAll>(SOURCE_ERROR);
}

// The charge and the hearts are left to the backend function; buy_coin works the same way, while
// buy_item below does its own reckoning.
RuleTask ItemFunction::buy_heart(APIBuyHeartReq request, BackendService&) {
  return RunFunction<parameters::BuyHeart>(BackendFunction::BUY_HEART, request, Stream::kOn);
}

RuleTask ItemFunction::buy_coin(APIBuyCoinReq request, BackendService&) {
  return RunFunction<parameters::BuyCoin>(BackendFunction::BUY_COIN, request, Stream::kOn);
}

// Everything that can refuse the purchase comes before the write, and until then the coins and the
// stock change only in local copies, so a refusal leaves the player's record as it was.
RuleTask ItemFunction::buy_item(APIItemBuyReq request, BackendService& service) {
  // A negative count would give a negative price and take items out of the stock.
  if (request.count <= 0)
    co_return Refuse(FAILED_BUY_ITEM, "{0} count is 0: {1}", std::to_string(request.count));
  const std::string itemText = std::to_string(request.item_id);
  const auto catalog = co_await backend::ReadCatalog(CatalogName::kItem);
  if (!catalog) co_return Refuse(FAILED_BUY_ITEM, "{0} not found item master data: {1}", itemText);
  const backend::CatalogItem* offer = FindOffer(*catalog, request.item_id);
  if (!offer) co_return Refuse(FAILED_BUY_ITEM, "Invalid item id: {1}", itemText);

  const auto record = co_await backend::ReadUserData(
      {UserKey::kCoin, UserKey::kCoinFree, UserKey::kItem, UserKey::kPlatform});
  if (!record) co_return service.Fail(SOURCE_ERROR);
  const std::string& platform = StoredText(*record, UserKey::kPlatform);
  auto stock = StoredRecord<PlayerItemModel>(*record);
  // Items that would not fit under the cap would be paid for and lost, so the purchase is refused
  // before anything is charged.
  if (std::int64_t{HeldOf(stock, request.item_id)} + request.count > GAME_VALUE::MAX_ITEM)
    co_return Refuse(ResponseCode::MAX_ITEM, "{0} the item would pass its cap: {1}", itemText);
  // Multiplied in 64 bits: 50,000 units at 50,000 coins make 2,500,000,000, which a 32-bit int
  // cannot hold.
  const std::int64_t price = std::int64_t{offer->prices.at(backend::kCoins)} * request.count;
  Purse coins = StoredCoins(*record);
  if (!coins.Spend(price)) co_return RefuseForCoins(price);

  const int held = AddToStock(stock, request.item_id, request.count);
  // Coins and items are gathered into one set of changes, so that they go out in a single write.
  UserData changes;
  coins.StoreIn(changes);
  WriteModel(changes, stock);
  // Awaited: coins and items not kept answer 100, never a success; the mirrored purchases follow
  // the write, so that a refused write leaves none behind.
  if (!co_await Write(changes)) co_return service.Fail(SOURCE_ERROR);

  MirrorPurchases(*offer, request.count);
  LogSpending(coins, platform, request.item_id);
  co_return service.Row(
      rows::ItemPurchase{.player = {{.coin_free = coins.Free(), .coin = coins.Paid()}},
                         .item = {{request.item_id, held}}});
}
