// SPDX-License-Identifier: GPL-3.0-or-later
// Powering up, selling and listing the player's units.

#include "network/records/team_records.h"
#include "network/shared/growth.h"
#include "network/shared/player_utility.h"
#include "network/shared/rule_error.h"
#include "platform/text/strings.h"
#include "rules/player/player_function.h"
#include "rules/rule_frame.h"

using namespace rule;
using namespace TemplateText;

namespace {

constexpr float kBoosterRate = 0.5f;
constexpr int kSaleLevel = 1;

bool IsBoosted(const UserData& record, DateTime now) {
  for (const rows::StoredBooster& booster : StoredRecordRows<PlayerBoosterModel>(record)) {
    if (ToUpper(booster.category) != BOOSTER::PLAYER_UNIT_EXP) continue;
    return DateTime::Parse(booster.expiry_at) > now;
  }
  return false;
}

// A coin buys a point. The booster's share is in single precision, and its halves go to even.
int ExpForCoins(int coins, bool boosted) {
  const float bonus = boosted ? static_cast<float>(coins) * kBoosterRate : 0;
  return coins + static_cast<int>(std::nearbyint(bonus));
}

RuleTask PowerUp(UserData record, TitleData titles, int uniqueId, Purse coins, int exp) {
  RequireKeys(titles, {TitleKey::kUnit, TitleKey::kUnitExpMaster});
  std::optional<rows::OwnedUnit> unit;
  try {
    unit = PlayerUtility::add_player_unit_exp(record, titles, uniqueId, exp);
  } catch (const RuleError& refusal) {
    co_return BackendService::Fail(refusal.Code());
  }
  if (!unit) co_return BackendService::Fail(NOT_FOUND_PLAYER_UNIT);

  UserData changes = {{UserKey::kUnit, record.at(UserKey::kUnit)}};
  coins.StoreIn(changes);
  // Awaited and checked: a power-up whose coins and experience were not kept must not answer 0.
  if (!co_await Write(changes)) co_return BackendService::Fail(SOURCE_ERROR);
  LogEvent(
      "unit_level_log",
      json::Object{
          {"unit_id", unit->unit_id}, {"add", exp}, {"before", unit->exp - exp}, {"type", "coin"}});
  co_return BackendService::Row(rows::Composition{.unit_info = {Project<rows::PlayerUnit>(*unit)},
                                                  .player = {{coins.Paid(), coins.Free()}}});
}

}  // namespace

RuleTask PlayerFunction::player_unit_composition(APIPlayerUnitCompositionReq request,
                                                 BackendService& service) {
  // Negative coins would pay the player and take experience away; refused as a wrong parameter.
  if (request.coin < 0) co_return service.Fail(WRONG_PARAMETER);
  const auto clock = backend::ReadServerTime();
  const auto recordRead = backend::ReadUserData(
      {UserKey::kUnit, UserKey::kCoin, UserKey::kCoinFree, UserKey::kBooster});
  const auto titles = co_await backend::ReadTitleData({TitleKey::kUnit, TitleKey::kUnitExpMaster});
  const auto record = co_await recordRead;
  const auto now = co_await clock;

  const auto owned = StoredRecordRows<PlayerUnitModel>(*record);
  const rows::OwnedUnit* unit = FindRow(owned, &rows::OwnedUnit::id, request.base_unit);
  if (!unit) co_return service.Fail(NOT_FOUND_PLAYER_UNIT);
  Purse coins = StoredCoins(*record);
  if (!coins.Spend(request.coin)) co_return service.Fail(NO_COIN);
  const int exp = ExpForCoins(request.coin, IsBoosted(*record, *now));
  co_return co_await PowerUp(*record, *titles, unit->id, coins, exp);
}

// Pays for a kind of unit and leaves the owned units alone. The sale screen posts a form instead.
RuleTask PlayerFunction::player_unit_sell(APIPlayerUnitSellReq request, BackendService& service) {
  const auto recordRead = backend::ReadUserData({UserKey::kCoin, UserKey::kCoinFree});
  const auto titles = co_await backend::ReadTitleData({TitleKey::kUnit, TitleKey::kUnitSellPrice});
  const auto record = co_await recordRead;

  const auto masters = StoredRows<TitleDataUnitModel>(*titles);
  const UnitInfo* master = FindRow(masters, &UnitInfo::unit_id, request.unit_unique_id);
  if (!master) co_return service.Fail(WRONG_PARAMETER);
  const auto price =
      UnitSellPrice(StoredRows<TitleDataUnitSellPrice>(*titles), master->rare, kSaleLevel);
  if (!price) co_return service.Fail(DB_DATA_ERROR);

  UserData changes = {{UserKey::kCoinFree, StoredText(*record, UserKey::kCoinFree)}};
  PlayerUtility::add_coin_free(changes, *price);
  // A failed write answers 100 rather than 0, so that no sale is reported that was not paid.
  co_return co_await Commit(changes, service.Succeed());
}

// Each unit keeps its stored id, not its place in the list: after a sale or a combine removed a
// unit, places shift, while the screens and the other rules know a unit by the id that it was
// given.
RuleTask PlayerFunction::player_unit_all(APIPlayerUnitAllReq, BackendService&) {
  return ListUserData<PlayerUnitModel, rows::ListedUnit>();
}
