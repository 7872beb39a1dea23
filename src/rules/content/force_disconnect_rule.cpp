// SPDX-License-Identifier: GPL-3.0-or-later
// Closes a battle that the game left without ending it, and takes the items that were used in it.

#include "network/models/stage_models.h"
#include "network/records/battle_records.h"
#include "rules/content/stage_function.h"
#include "rules/rule_frame.h"

using namespace rule;
using namespace TemplateText;

namespace {

// Items that were gifts are in the record only, so the inventory may well lack one.
RuleTask ConsumeFromInventory(std::vector<int> usedItems) {
  const auto inventory = co_await backend::ReadInventory();
  if (!inventory) co_return BackendService::Fail(SOURCE_ERROR);

  // A copy, so that the counts can go down as items are used. If item 5 is listed twice and one
  // stack holds a single piece, the first pass takes it to 0 and the second finds none.
  std::vector<backend::ItemInstance> instances = inventory->items;
  for (const int itemId : usedItems) {
    const auto instance = std::ranges::find_if(instances, [itemId](const auto& held) {
      // The inventory keeps item ids as text, hence the conversion.
      return held.catalog == CatalogName::kItem && held.item_id == std::to_string(itemId) &&
             held.count > 0;
    });
    // An item that is not held is skipped, whereas one that is held but cannot be consumed ends
    // the rule with an error.
    if (instance == instances.end()) continue;
    --instance->count;
    if (!co_await backend::ConsumeItem(instance->instance_id, 1))
      co_return Refuse(WRONG_PARAMETER, "{0} failed to use items in stage battle");
  }
  co_return BackendService::Succeed();
}

// Lowers the record's own counts, one for each listed use and never below zero. Ids that the
// record lacks are ignored.
PlayerItemModel StockAfterUsing(const UserData& record, std::span<const int> usedItems) {
  auto stock = StoredRecord<PlayerItemModel>(record);
  for (const int itemId : usedItems) {
    rows::OwnedItem* item = FindRow(stock.field, &rows::OwnedItem::item_id, itemId);
    if (item && item->count > 0) --item->count;
  }
  return stock;
}

}  // namespace

RuleTask StageFunction::force_disconnect(APIForceDisconnectReq request, BackendService& service) {
  const auto record = co_await backend::ReadUserData({UserKey::kStageBattleLog, UserKey::kItem});
  if (!record) co_return service.Fail(SOURCE_ERROR);
  auto log = StoredRecord<PlayerStageBattleLog>(*record);
  const std::string& token = request.battle_token;
  // Points into log, so the changes made to the battle below are saved when log is written.
  rows::LoggedBattle* battle = FindRow(log.field, &rows::LoggedBattle::battle_token, token);
  if (!battle) co_return Refuse(WRONG_PARAMETER, "{0} not found battle log: {1}", token);
  // Only a battle still being played can be closed. Once the new status is stored, a repeated
  // request stops here and uses no items again.
  if (battle->battle_status != BATTLE_STATUS_PLAYING)
    co_return Refuse(WRONG_PARAMETER, "{0} invalid battle status {1}", token);

  UserData changes;
  if (!request.use_item_list.empty()) {
    // This only prepares the new stock. If the inventory step fails, the rule returns before
    // Write, and the record keeps both its stock and the open battle.
    WriteModel(changes, StockAfterUsing(*record, request.use_item_list));
    const BackendResult consumed = co_await ConsumeFromInventory(request.use_item_list);
    if (consumed.FunctionResult.result != SUCCESS) co_return consumed;
  }
  battle->battle_status = BATTLE_STATUS_FORCEDISCONNECT;
  battle->use_item = json::Write(request.use_item_list);
  WriteModel(changes, log);
  if (!co_await Write(changes)) co_return Refuse(SOURCE_ERROR, "{0} can not update user data");
  co_return service.Succeed();
}
