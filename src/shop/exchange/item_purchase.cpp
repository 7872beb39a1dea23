#include "shop/exchange/item_purchase.h"

#include "framework/catalogue/skill_masters.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/records/api_command.h"
#include "rules/content/item_function.h"

int ItemPurchasePrice(int itemId) {
  return SkillItemMaster::SkillInfoList().at(itemId).price_ * kItemsPerPurchase;
}

backend::Call<APIItemBuyRes> PurchaseItems(int itemId, std::vector<int> handledCodes) {
  APIItemBuyReq request;
  request.item_id = itemId;
  request.count = kItemsPerPurchase;
  return NetworkProcesser::Request<APIItemBuyRes>(APICommand::BUY_ITEM, request,
                                                  ItemFunction::buy_item,
                                                  {.handledCodes = std::move(handledCodes)})
      .Then([](const auto& answer) {
        if (!answer || answer->IsError()) return;
        const rows::ItemPurchase& bought = answer->field.at(0);
        UserInfoManager& user = UserInfoManager::Instance();
        user.TakeCoins(bought.player.at(0));
        user.SetItemsUser(bought.item.at(0).item_id, bought.item.at(0).count);
      });
}
