// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/exchange/item_purchase.h"

#include "framework/catalogue/skill_masters.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/records/api_command.h"
#include "platform/engine/engine.h"
#include "rules/content/item_function.h"

namespace {

// Buys battle items for coins and puts the result into the shared profile. The rule that answers
// the request is held per run and can be replaced.
struct PurchaseRule {
  NetworkProcesser::Rule<APIItemBuyReq> rule = ItemFunction::buy_item;
};

}  // namespace

// The price covers the whole bundle: 100 coins an item makes 300.
int ItemPurchasePrice(int itemId) {
  return SkillItemMaster::SkillInfoList().at(itemId).price_ * kItemsPerPurchase;
}

// Returns a reference, so assigning to it changes the rule for later purchases.
NetworkProcesser::Rule<APIItemBuyReq>& ItemPurchaseRule() {
  return PerRun<PurchaseRule>().rule;
}

backend::Call<APIItemBuyRes> PurchaseItems(int itemId, std::vector<int> handledCodes) {
  APIItemBuyReq request;
  request.item_id = itemId;
  request.count = kItemsPerPurchase;
  return NetworkProcesser::Request<APIItemBuyRes>(APICommand::BUY_ITEM, request, ItemPurchaseRule(),
                                                  {.handledCodes = std::move(handledCodes)})
      .Then([](const auto& answer) {
        // A failed or refused purchase leaves the profile unchanged.
        if (!answer || answer->IsError()) return;
        const rows::ItemPurchase& bought = answer->field.at(0);
        UserInfoManager& user = UserInfoManager::Instance();
        user.TakeCoins(bought.player.at(0));
        // The answer's count is the new total and replaces the old one.
        user.SetItemsUser(bought.item.at(0).item_id, bought.item.at(0).count);
      });
}
