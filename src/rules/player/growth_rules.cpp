// SPDX-License-Identifier: GPL-3.0-or-later
// The player's upgrades and progress, and the growth tables.

#include "network/records/growth_records.h"
#include "network/shared/upgrade_price.h"
#include "platform/text/strings.h"
#include "rules/player/player_function.h"
#include "rules/rule_frame.h"

using namespace rule;
using namespace TemplateText;

namespace {

// Sells upgrades for coins, lists the player's progress and hands out the growth tables. A
// purchase goes through its checks first, then takes the price from the backend's currency, and
// last commits the remaining coins and the new level. Levels and treasures are listed through
// ListOrStart, which gives a player without rows the first ones. The table rules read title data
// and touch no player record.
constexpr std::array kUpgradeKinds = {UPGRADE::sigen_speed, UPGRADE::sigen_max, UPGRADE::tower_hp};
constexpr int kFirstUpgradeLevel = 1;
constexpr rows::OwnedTreasure kFirstTreasure = {.small_treasure = 1, .count = 10, .p_id = 1};

// Lists a part of the record, which starts with the given rows. When storing those fails, the next
// listing tries again.
template <class Model, class Row = Model::Field>
RuleTask ListOrStart(Model start) {
  const auto record = co_await backend::ReadUserData({Model::kKey});
  if (!record) co_return BackendService::Fail(NOT_FOUND_MASTER_DATA);
  const auto stored = ReadModel<Model>(*record);
  // Stored rows are sent as they are, and the starting rows are never merged into them. A player
  // who holds a single row gets that one alone.
  if (!stored.field.empty()) co_return RowsAs<Row>(stored.field);
  co_await WriteStored(start);
  co_return RowsAs<Row>(start.field);
}

// Folds the name to lower case before the comparison, so the request may use either case. An
// unknown name throws, so whatever is returned is one of kUpgradeKinds and can serve as a key for
// the stored rows.
std::string UpgradeKind(std::string_view name) {
  const std::string kind = ToLower(name);
  if (std::ranges::count(kUpgradeKinds, kind) == 0)
    throw std::invalid_argument("no such upgrade: " + kind);
  return kind;
}

// The balances go out as the decimal texts that they are stored as; the reader takes either form.
json::Value UpgradedRow(const rows::Upgraded& row) {
  json::Value value = json::ToValue(row);
  value["coin"] = std::to_string(row.coin);
  value["coin_free"] = std::to_string(row.coin_free);
  return value;
}

}  // namespace

RuleTask PlayerFunction::player_upgrade(APIPlayerUpgradeReq request, BackendService& service) {
  const auto record = co_await backend::ReadUserData(
      {UserKey::kUpgrade, UserKey::kLevel, UserKey::kCoin, UserKey::kCoinFree, UserKey::kPlayerId});
  if (!record) co_return service.Fail(NOT_FOUND_PLAYER);
  const std::string kind = UpgradeKind(request.upgrade_type);
  auto upgrades = StoredRecord<PlayerUpgrade>(*record);
  // Points into upgrades.field, so raising the level further down changes the model that is
  // written. Nothing may add or remove rows in between, or the pointer could dangle.
  rows::PaidUpgrade* upgrade = FindRow(upgrades.field, &rows::PaidUpgrade::type, kind);
  if (!upgrade)
    co_return Abort(NOT_FOUND_MASTER_DATA, "{0} not find upgrade sigen-speed data {1}", kind);
  // The player's own level is the cap: at player level 12, an upgrade at 12 is refused, while one
  // at 11 may still go to 12.
  if (upgrade->level == StoredInt(*record, UserKey::kLevel))
    co_return Abort(NOT_FOUND_MASTER_DATA, "{0} no more upgrade {1}", kind);

  const auto titles = co_await backend::ReadTitleData({TitleKey::kUpgrade});
  if (!titles) co_return service.Fail(NOT_FOUND_MASTER_DATA);
  const auto steps = StoredRows<Upgrade>(*titles);
  const int nextLevel = upgrade->level + 1;
  // The table sets the maximum by where it ends. If its last level is 50, an upgrade at 50 looks
  // for 51, finds no row and is refused.
  if (!FindRow(steps, &rows::UpgradeStep::level, nextLevel))
    co_return Abort(ALREADY_MAX_LEVEL, "{0} already max level {1}", std::to_string(nextLevel));

  // Priced by the level being left and not the one being bought, so going from 4 to 5 costs
  // UpgradePrice(4). The table row looked up above only proves that the next level exists.
  const int price = UpgradePrice(upgrade->level);
  Purse coins = StoredCoins(*record);
  // Only the purse in memory changes here, so a refusal leaves the record and the backend's
  // currency untouched.
  if (!coins.Spend(price)) co_return RefuseForCoins(price);
  const rows::Upgraded row = {StoredText(*record, UserKey::kPlayerId), kind, nextLevel,
                              coins.Paid(), coins.Free()};
  // The level is raised only after this succeeds. When it fails, the rule ends with the stored
  // level and coins as they were.
  if (!co_await backend::SubtractCurrency(backend::kCoins, price))
    co_return service.Fail(SOURCE_ERROR);

  upgrade->level = nextLevel;
  UserData changes;
  // Coins and level go into the same changes, so that the payment is committed together with what
  // it bought.
  coins.StoreIn(changes);
  WriteModel(changes, upgrades);
  co_return co_await Commit(changes, service.Row(UpgradedRow(row)));
}

RuleTask PlayerFunction::player_upgrade_level_all(APIPlayerUpgradeLevelAllReq, BackendService&) {
  PlayerUpgradeLevelModel start;
  // A kind added to kUpgradeKinds appears here for players who have no rows yet. Those with stored
  // rows do not gain it, and buying it then ends in the NOT_FOUND_MASTER_DATA answer of
  // player_upgrade.
  for (const char* kind : kUpgradeKinds) start.field.push_back({kind, kFirstUpgradeLevel});
  return ListOrStart(start);
}

RuleTask PlayerFunction::player_treasure_all(APIPlayerTreasureAllReq, BackendService&) {
  // Stored and sent rows differ in type here: the record keeps the model's own rows, and the
  // answer carries rows::HeldTreasure.
  return ListOrStart<PlayerTreasureModel, rows::HeldTreasure>(
      PlayerTreasureModel{{kFirstTreasure}});
}

RuleTask PlayerFunction::player_stage_clear_info(APIPlayerStageClearInfoReq,
                                                 BackendService& service) {
  const auto record = co_await backend::ReadUserData({UserKey::kStageStepClear});
  if (!record) co_return service.Fail(NOT_FOUND_MASTER_DATA);
  const auto cleared = ReadModel<StageClear>(*record);
  // The list is written back as it was read on each listing, not just when the player has none.
  co_await WriteStored(cleared);
  co_return service.Rows(cleared.field);
}

RuleTask PlayerFunction::player_exp_all(APIPlayerExpAllReq, BackendService&) {
  return ListTitleData<PlayerExpModel>();
}

RuleTask PlayerFunction::upgrade_all(APIUpgradeAllReq, BackendService&) {
  BackendResult answer = co_await ListTitleData<Upgrade>();
  // The cost is left out here; upgrade_price_all sends rows::UpgradePrice from the same table.
  for (json::Value& row : answer.FunctionResult.field) row.Erase("cost");
  co_return answer;
}

RuleTask PlayerFunction::upgrade_price_all(APIPlayerUpgradePriceAllReq, BackendService&) {
  return ListTitleData<Upgrade, rows::UpgradePrice>();
}

RuleTask PlayerFunction::composition_rare_exp_all(APICompositionRareExpAllReq, BackendService&) {
  return ListTitleData<CompositionRareExp>();
}

RuleTask PlayerFunction::composition_sc_percent_all(APICompositionScPercentAllReq,
                                                    BackendService&) {
  return ListTitleData<CompositionUnitScPercent>();
}
