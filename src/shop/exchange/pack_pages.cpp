// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/exchange/pack_pages.h"

#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/records/api_command.h"
#include "network/shared/define.h"
#include "network/shared/response_code.h"
#include "network/shared/string_message.h"
#include "platform/engine/binder.h"
#include "platform/engine/engine.h"
#include "platform/text/format.h"
#include "rules/content/item_function.h"
#include "shop/exchange/shop_rows.h"

namespace {

namespace Message = Define::StringMessage;

// Sells packs of coins and of hearts for stones, on two pages that share one flow. Start runs
// ShowItem, which fetches the catalogue if the list is empty and then fills the rows. A row's
// button reports its pack's id to OnBuyButton, which hands id and price to AskToBuy. RequestBuy
// orders the pack held in buyItemId_, and the response handler books the result and announces it.
// The subclasses supply the list, its request and the purchase.
void Tell(const char* message) {
  DialogManager::Instance().AddDialog("DefaultOk", message);
}

// Held through PerRun and not by a page, so that a page built later in the run finds its list
// filled and sends no request.
struct PackCatalogues {
  std::vector<PackPage::Pack> coins;
  std::vector<PackPage::Pack> hearts;
};

}  // namespace

void PackPage::Start() {
  StartTask(ShowItem());
}

Task PackPage::ShowItem() {
  // The rows wait for the answer. If the request fails, the list stays empty, no row is filled,
  // and the next Start asks again.
  if (ItemList().empty()) co_await RequestPriceData();
  // The shorter list sets the limit: six rows and four packs fill four rows and leave the last two
  // untouched, while packs beyond the rows are not shown.
  for (size_t i = 0; i < std::min(rows_.size(), ItemList().size()); ++i) {
    const Pack& pack = ItemList()[i];
    rows_[i]->SetData(pack.id, pack.amount, pack.extra, pack.seal);
    rows_[i]->OnBuyButton_ = WhileAlive(&PackPage::OnBuyButton);
  }
}

PackPage::Pack PackPage::FindPack(int id) const {
  const auto pack = std::ranges::find(ItemList(), id, &Pack::id);
  return pack == ItemList().end() ? Pack() : *pack;
}

void PackPage::OnBuyButton(int id) {
  AskToBuy(id, FindPack(id).seal, Currency::STONES);
}

void PackPage::Bind(Binder& bind) {
  ExchangePage::Bind(bind);
  BIND_FIELD(rows_);
}

// A const method can hand out a mutable list here because the list lies outside the page.
std::vector<PackPage::Pack>& CoinPanel::ItemList() const {
  return PerRun<PackCatalogues>().coins;
}

Task CoinPanel::RequestPriceData() {
  const auto answer = co_await NetworkProcesser::Request<APICoinPriceAllRes>(
      APICommand::COIN_PRICE_ALL, APICoinPriceAllReq{}, ItemFunction::coin_price_all);
  if (!answer) co_return;
  for (const rows::CoinOffer& offer : answer->field) {
    // Appends without clearing, so it has to start from an empty list or the packs would be listed
    // twice. ShowItem checks for that before it asks.
    ItemList().push_back({offer.id, offer.coin, offer.extra_coin, offer.seal});
  }
}

void CoinPanel::RequestBuy() {
  APIBuyCoinReq request;
  request.coin_id = buyItemId_;
  // MAX_COIN is named as a handled code because ResponsBuyCoin deals with it itself and shows the
  // cap's own message.
  NetworkProcesser::Request<APIBuyCoinRes>(APICommand::BUY_COIN, request, ItemFunction::buy_coin,
                                           {.handledCodes = {ResponseCode::MAX_COIN}})
      .Then(Callback(&CoinPanel::ResponsBuyCoin));
}

// A pack that would pass the cap is refused unpaid, with the cap's message.
void CoinPanel::ResponsBuyCoin(const backend::Result<APIBuyCoinRes>& answer) {
  if (!answer) return;
  if (answer->result == ResponseCode::MAX_COIN) return Tell(Message::COIN_MAX_OVER);
  // Read only after the refusal has been dealt with, since at() throws on an answer without a
  // purchase row.
  const rows::CoinPurchase& bought = answer->field.at(0);
  UserInfoManager::Instance().TakeSeals(bought);
  UserInfoManager::Instance().TakeCoins(bought);
  Announce(FormatText(Define::StringMessage::RECV_COIN_REWAD, FindPack(bought.coin_id).amount));
}

std::vector<PackPage::Pack>& HeartShopPanel::ItemList() const {
  return PerRun<PackCatalogues>().hearts;
}

Task HeartShopPanel::RequestPriceData() {
  const auto answer = co_await NetworkProcesser::Request<APIHeartPriceAllRes>(
      APICommand::HEART_PRICE_ALL, APIHeartPriceAllReq{}, ItemFunction::heart_price_all);
  if (!answer) co_return;
  for (const rows::HeartOffer& offer : answer->field) {
    ItemList().push_back({offer.id, offer.heart, offer.extra_heart, offer.seal});
  }
}

void HeartShopPanel::RequestBuy() {
  APIBuyHeartReq request;
  // The type is fixed: this page orders ordinary hearts only, and heart_id picks the size of the
  // pack.
  request.heart_type = Define::HeartType::HEART;
  request.heart_id = buyItemId_;
  NetworkProcesser::Request<APIBuyHeartRes>(APICommand::BUY_HEART, request, ItemFunction::buy_heart,
                                            {.handledCodes = {ResponseCode::MAX_HEART}})
      .Then(Callback(&HeartShopPanel::ResponsBuyHeart));
}

void HeartShopPanel::ResponsBuyHeart(const backend::Result<APIBuyHeartRes>& answer) {
  if (!answer) return;
  if (answer->result == ResponseCode::MAX_HEART) return Tell(Message::HEART_MAX_OVER);
  const rows::HeartPurchase& bought = answer->field.at(0);
  UserInfoManager& user = UserInfoManager::Instance();
  user.TakeSeals(bought);
  // Both counts are replaced by the totals in the answer, not raised by the pack's amount, so the
  // player's data follows the server even if it had drifted.
  user.Heart = bought.heart;
  user.RaidHeart = bought.raid_heart;
  const std::string gain =
      FormatText(Define::StringMessage::RECV_HEART_REWAD, FindPack(bought.heart_id).amount);
  Announce(bought.heart_type == Define::HeartType::HEART ? gain : "");
}

REGISTER_COMPONENT(CoinPanel);
REGISTER_COMPONENT(HeartShopPanel);
