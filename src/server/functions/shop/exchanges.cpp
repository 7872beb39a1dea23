// SPDX-License-Identifier: GPL-3.0-or-later
// Coins and stamina for stones. A pack that would pass its cap is refused, and nothing is paid,
// since the part over the cap would be paid for and lost.

#include "network/models/shop_models.h"
#include "network/records/backend_function.h"
#include "network/records/function_records.h"
#include "network/records/shop_records.h"
#include "network/shared/template_text.h"
#include "server/functions/common/holdings.h"
#include "server/functions/common/master_data.h"
#include "server/functions/registry.h"

namespace server {
namespace {

using namespace TemplateText;

template <class Pack>
Pack FindPack(const Context& context, std::string_view catalog, int id) {
  for (const backend::CatalogItem& item : context.Catalog(catalog).items) {
    const Pack pack = json::Read<Pack>(item.custom_data);
    if (pack.id == id) return pack;
  }
  RefuseAsUnknown();
}

std::vector<rows::CoinPurchase> BuyCoins(Context& context, const parameters::BuyCoin& params) {
  const auto pack = FindPack<CoinPrice>(context, CatalogName::kCoin, params.coin_id);
  Holdings holdings(context);
  holdings.SpendSeals(pack.seal);
  holdings.Grant({COIN, 0, pack.coin}, AtCap::kRefuse);  // not cut: what is cut would be paid for
  return {WithBalances(rows::CoinPurchase{.coin_id = pack.id}, holdings.Balances())};
}
REGISTER_CLOUD_FUNCTION(BackendFunction::BUY_COIN, BuyCoins);

std::vector<rows::HeartPurchase> BuyStamina(Context& context, const parameters::BuyHeart& params) {
  if (params.heart_type != HEART && params.heart_type != RAID_HEART) Refuse(WRONG_PARAMETER);
  const auto pack = FindPack<HeartPrice>(context, CatalogName::kHeart, params.heart_id);
  Holdings holdings(context);
  holdings.SpendSeals(pack.seal);
  holdings.Grant({params.heart_type, 0, pack.heart}, AtCap::kRefuse);  // as for coins

  const auto counters = holdings.Counters();
  const rows::HeartPurchase purchase = {.heart_id = pack.id,
                                        .heart_type = params.heart_type,
                                        .heart = counters.heart,
                                        .raid_heart = counters.raid_heart};
  return {WithBalances(purchase, holdings.Balances())};
}
REGISTER_CLOUD_FUNCTION(BackendFunction::BUY_HEART, BuyStamina);

}  // namespace
}  // namespace server
