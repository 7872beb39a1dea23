// SPDX-License-Identifier: GPL-3.0-or-later
// The unit lottery. It draws from the same tables that the clients show as its odds.

#include "network/models/gashapon_models.h"
#include "network/records/backend_function.h"
#include "network/records/function_records.h"
#include "network/records/gashapon_records.h"
#include "network/shared/template_text.h"
#include "server/functions/battles/event_seasons.h"
#include "server/functions/common/holdings.h"
#include "server/functions/common/master_data.h"
#include "server/functions/common/player_data.h"
#include "server/functions/common/weighted.h"
#include "server/functions/registry.h"

namespace server {
namespace {

using namespace TemplateText;
using Banner = rows::GashaponEntry;

constexpr int kPlainGroup = 1;
constexpr int kGuaranteedGroup = 2;
constexpr int kNormalVideo = 1;
constexpr int kPremiumVideo = 2;
// The client stamps its own cool-down a moment apart from this one, and must not be turned away.
constexpr int kVideoLeewaySeconds = 60;

bool IsOnOffer(const Context& context, const Banner& banner) {
  return DateTime::Parse(banner.start_at) <= context.Now() &&
         context.Now() < DateTime::Parse(banner.end_at);
}

const Banner& FindBanner(const Context& context, int id) {
  return Known(FindRow(TitleRows<Gashapon>(context), &Banner::id, id));
}

LotteryTerms TermsOf(const Context& context, const Banner& banner) {
  const LotteryTerms* terms =
      FindRow(ServerRows<LotteryTerms>(context), &LotteryTerms::id, banner.id);
  return terms ? *terms : LotteryTerms();
}

std::vector<rows::RarityWeight> Rarities(const Context& context, const Banner& banner, int group) {
  std::vector<rows::RarityWeight> rarities;
  for (const rows::RarityWeight& row : TitleRows<GashaponRarityProbabilityModel>(context)) {
    if (row.gashapon == banner.id && row.group == group) rarities.push_back(row);
  }
  return rarities;
}

std::vector<rows::UnitWeight> Units(const Context& context, const Banner& banner, int rarity) {
  std::vector<rows::UnitWeight> units;
  for (const rows::UnitWeight& row : TitleRows<GashaponProbability>(context)) {
    if (row.gashapon == banner.id && UnitMaster(context, row.unit_id).rare == rarity)
      units.push_back(row);
  }
  return units;
}

int DrawUnitId(const Context& context, const Banner& banner, int group) {
  const int rarity = PickByWeight(context.Random(), Rarities(context, banner, group),
                                  &rows::RarityWeight::probability)
                         .rarity;
  return PickByWeight(context.Random(), Units(context, banner, rarity),
                      &rows::UnitWeight::probability)
      .unit_id;
}

void PayWithVideo(const Context& context, const Player& player, int movie) {
  if (movie != kNormalVideo && movie != kPremiumVideo) Refuse(WRONG_PARAMETER);
  const auto readyAt = context.Shared<DateTime>("video_draws");
  const std::string key = KeyOf(player, std::to_string(movie));
  if (SecondsUntil(context, readyAt.Find(key).value_or(DateTime())) > kVideoLeewaySeconds)
    Refuse(PERMISSION_DENIED);

  const rows::CommonValues& values = CommonValues(context);
  const float coolDown = movie == kNormalVideo ? values.normalgacha_video_cool_time
                                               : values.premiumgacha_video_cool_time;
  readyAt.Put(key, context.Now().AddSeconds(coolDown), player.Id());
}

void PayPrice(Holdings& holdings, const Banner& banner, const LotteryTerms& terms) {
  if (banner.coin > 0) return holdings.SpendCoins(banner.coin);
  if (terms.paid) return holdings.SpendPaidSeals(banner.seal);
  holdings.SpendSeals(banner.seal);
}

std::vector<rows::Draw> DrawUnits(Context& context, const parameters::Gashapon& params) {
  const Banner& banner = FindBanner(context, params.gashapon_id);
  if (!IsOnOffer(context, banner)) Refuse(OVER_EXPIRY_TIME);
  Holdings holdings(context);
  RequireRoomForUnits(context, holdings.Owner());
  const LotteryTerms terms = TermsOf(context, banner);
  if (params.reward_video) {
    PayWithVideo(context, holdings.Owner(), terms.movie);
  } else {
    PayPrice(holdings, banner, terms);
  }

  rows::Draw draw;
  for (int left = banner.count; left > 0; --left) {
    const int group = left <= banner.param.count ? kGuaranteedGroup : kPlainGroup;
    const Reward unit = holdings.Grant({UNIT, DrawUnitId(context, banner, group), 1});
    draw.gashpon.push_back({unit.id, unit.unit_id, unit.level});
  }
  draw.player = {holdings.Balances()};
  return {draw};
}
REGISTER_CLOUD_FUNCTION(BackendFunction::GASHAPON, DrawUnits);

rows::GashaponOffer OfferOf(const Banner& banner, const LotteryTerms& terms) {
  auto offer = json::FromValue<rows::GashaponOffer>(json::ToValue(banner));
  offer.paid = terms.paid;
  offer.movie = terms.movie;
  return offer;
}

std::vector<rows::GashaponList> ListBanners(Context& context) {
  std::vector<Banner> banners = TitleRows<Gashapon>(context);
  std::ranges::stable_sort(banners, {}, &Banner::order);
  rows::GashaponList offers;
  for (const Banner& banner : banners) {
    if (!IsOnOffer(context, banner)) continue;
    const LotteryTerms terms = TermsOf(context, banner);
    offers.list.push_back(OfferOf(banner, terms));
    // Shown as an event's only while that event runs, so that no banner claims one out of season.
    if (terms.event_id != 0 && IsInSeason(context, terms.event_id))
      offers.event_list.push_back(banner.id);
  }
  return {offers};
}
REGISTER_CLOUD_FUNCTION(BackendFunction::GASHAPON_ALL, ListBanners);

// The odds of a plain draw in percent, the rarest first.
std::vector<rows::RarityRate> ListOdds(Context& context,
                                       const parameters::GashaponProbability& params) {
  const Banner& banner = FindBanner(context, params.gashapon_id);
  const std::vector<rows::RarityWeight> rarities = Rarities(context, banner, kPlainGroup);
  double total = 0;
  for (const rows::RarityWeight& row : rarities) total += row.probability;

  std::vector<rows::RarityRate> rates;
  for (const rows::RarityWeight& row : rarities) {
    if (row.probability <= 0) continue;
    rates.push_back({.count = static_cast<int>(Units(context, banner, row.rarity).size()),
                     .rate = 100.0 * row.probability / total,
                     .rarity = row.rarity});
  }
  std::ranges::sort(rates, std::greater(), &rows::RarityRate::rarity);
  return rates;
}
REGISTER_CLOUD_FUNCTION(BackendFunction::GASHAPON_PROBABILITY, ListOdds);

}  // namespace
}  // namespace server
