// SPDX-License-Identifier: GPL-3.0-or-later
// The table check: items, packs, boosters and lotteries.

#include "content/baked_tables.h"
#include "network/models/gashapon_models.h"
#include "network/models/shop_models.h"
#include "network/models/unit_models.h"
#include "network/shared/template_text.h"
#include "platform/wire/backend_calls.h"

namespace tables {
namespace {

using namespace TemplateText;
using Banner = Placed<rows::GashaponEntry>;

// Checks what the shop sells: items, coin and heart packs, boosters and lottery banners. Catalog
// reads a catalogue's items, and CustomData turns the JSON inside each one into typed goods that
// keep the item's place, so a failure still points to its source. The banner tests join several
// tables by banner id: the banners, their terms, the rarity odds and the weights of single units.
constexpr int kItemCount = 5;
constexpr int kVideoBoosterId = 4;
// Odds are whole numbers in which 10000 is one percent, so 2.5 percent is written 25000 and a full
// group sums to 1000000.
constexpr int kWholeOdds = 100 * 10000;
constexpr int kTutorialStonesStep = 75;
// Starts at 1 to match the order column, so an index into the banners is the value less one.
enum Order { kNormal = 1, kPremium, kElevenDraw, kPaidElevenDraw };

Rows<backend::CatalogItem> Catalog(const std::string& name) {
  const std::string table = "catalogs/" + name;
  return Place(table, json::FromValue<backend::Catalog>(ReadTable(table)).items);
}

template <class Goods>
Rows<Goods> CustomData(const std::string& catalog) {
  Rows<Goods> goods;
  for (const auto& item : Catalog(catalog)) {
    goods.push_back({json::Read<Goods>(item.custom_data), item.place});
  }
  // An empty catalogue would let the callers' loops pass without checking anything.
  EXPECT_FALSE(goods.empty()) << "the catalogue " << catalog << " is empty";
  RequireUnique(goods, &Goods::id, "an id");
  return goods;
}

template <class Pack>
void RequireFairPack(const Placed<Pack>& pack, int total, int amount, int extraPercent) {
  Require(pack, pack.seal > 0 && amount > 0, "needs a price and an amount");
  // Multiplied out, so no rounding can hide a fraction. An amount of 500 with 20 percent extra
  // needs a total of 600, as 60000 equals 500 * 120; an amount of 15 with 10 percent would need
  // 16.5, so no total passes.
  Require(pack, total * 100 == amount * (100 + extraPercent), "the extra must come out whole");
}

// The rarities of the units that the banner can give.
std::set<int> RaritiesOnOffer(const Banner& banner) {
  const auto units = Title<UnitModel>();
  std::set<int> rarities;
  for (const auto& weight : Title<GashaponProbability>()) {
    if (weight.gashapon != banner.id) continue;
    Require(weight, weight.probability > 0 && IsPlayerUnit(weight.unit_id), "bad unit or weight");
    const auto* unit = FindRow(units, &UnitInfo::unit_id, weight.unit_id);
    // A weight whose unit has no row adds no rarity.
    if (unit) rarities.insert(unit->rare);
  }
  return rarities;
}

TEST(Tables, TheFiveItemsCostTheSameEverywhere) {
  const auto items = Title<ItemAll>();
  const auto catalog = Catalog(CatalogName::kItem);
  RequireNumbered(items, &rows::Item::item_id, "ids");
  Require(items.back(), std::ssize(items) == kItemCount, "there are exactly five items");
  for (const auto& item : items) {
    const auto* sold =
        FindRow(catalog, &backend::CatalogItem::item_id, std::to_string(item.item_id));
    // The null test comes first, so an item that the catalogue lacks fails with this same message.
    Require(item, sold && json::ToValue(sold->prices).At("CO").AsInt() == item.coin_price,
            "the catalogue has another price");
  }
}

TEST(Tables, PacksGrantTheirAmountAndExtra) {
  for (const auto& pack : CustomData<CoinPrice>(CatalogName::kCoin)) {
    RequireFairPack(pack, pack.coin, pack.default_coin, pack.extra_coin);
  }
  for (const auto& pack : CustomData<HeartPrice>(CatalogName::kHeart)) {
    RequireFairPack(pack, pack.heart, pack.default_heart, pack.extra_heart);
  }
}

TEST(Tables, ThreeBoostersAreSoldAndTheFourthIsForAVideo) {
  const auto boosters = CustomData<Booster>(CatalogName::kBooster);
  // The video booster has the last id, so that id is also the number of rows.
  ASSERT_EQ(std::ssize(boosters), kVideoBoosterId) << "content/tables/shop/boosters.csv";
  RequireNumbered(boosters, &Booster::id, "ids");
  for (const auto& booster : boosters) {
    const bool forVideo = booster.id == kVideoBoosterId;
    // 5400 seconds would pass for the fourth booster, being 90 minutes, but not for the others,
    // being an hour and a half.
    const int shownUnit = forVideo ? 60 : 3600;
    Require(booster, booster.category == BOOSTER::PLAYER_UNIT_EXP, "no such category");
    // Fails both ways: for a free booster among the first three and for a fourth with a price.
    Require(booster, forVideo == (booster.seal == 0), "only the fourth is free");
    Require(booster, booster.time_second > 0 && booster.time_second % shownUnit == 0,
            "the first three last whole hours, the fourth whole minutes");
  }
}

TEST(Tables, ThereIsOneBannerOfEachKindAndAWayToPayForIt) {
  const auto banners = Title<Gashapon>();
  // Ends the test on a wrong count, because rows are picked by index further down.
  ASSERT_EQ(std::ssize(banners), kPaidElevenDraw) << "content/tables/shop/lotteries.csv";
  RequireUnique(banners, &rows::GashaponEntry::id, "an id");
  RequireNumbered(banners, &rows::GashaponEntry::order, "orders");
  const auto allTerms = Server<server::LotteryTerms>();
  for (const auto& banner : banners) {
    const auto* terms = FindRow(allTerms, &server::LotteryTerms::id, banner.id);
    const bool forCoins = banner.order == kNormal;
    RequireOpenEnded(banner.place, banner.start_at, banner.end_at);
    // With forCoins set, coin must be positive and seal must not be; for the other banners it is
    // the reverse.
    Require(banner, (banner.coin > 0) == forCoins && (banner.seal > 0) != forCoins,
            "the first banner costs coins, the others stones");
    Require(banner, banner.count == (banner.order < kElevenDraw ? 1 : 11), "draws a wrong number");
    Require(banner, terms && terms->paid == (banner.order == kPaidElevenDraw),
            "the fourth banner, and no other, takes paid stones");
  }
  const auto rewards = Server<server::TutorialReward>();
  const auto* stones = FindRow(rewards, &server::TutorialReward::step, kTutorialStonesStep);
  const Banner& premium = banners[kPremium - 1];
  const Banner& paid = banners[kPaidElevenDraw - 1];
  // The stones paid at step 75 must cover the premium banner without any others.
  Require(premium, stones && premium.seal <= stones->reward_count,
          "the tutorial cannot pay for it");
  Require(paid, paid.seal <= RECV_SEAL_MONTHLY * MAX_MONTHLY_DAYS, "one pass must pay for it");
}

TEST(Tables, OddsAreWholeAndEveryRarityHasUnits) {
  for (const auto& banner : Title<Gashapon>()) {
    const std::set<int> onOffer = RaritiesOnOffer(banner);
    std::map<int, int> groupSums;
    for (const auto& odds : Title<GashaponRarityProbabilityModel>()) {
      if (odds.gashapon != banner.id) continue;
      Require(odds, odds.probability > 0 && onOffer.contains(odds.rarity), "a rarity has no unit");
      groupSums[odds.group] += odds.probability;
    }
    // Comparing whole maps checks the groups as well as their sums: a single-draw banner with rows
    // in group 2 fails, and so does an eleven-draw without them.
    std::map<int, int> whole = {{1, kWholeOdds}};
    if (banner.order >= kElevenDraw) {
      whole[2] = kWholeOdds;
      // The set is sorted, so its first element is the lowest rarity on offer.
      Require(banner, !onOffer.empty() && *onOffer.begin() <= 3,
              "the odds dialog takes its title from a unit of rarity 3 or less");
    }
    Require(banner, groupSums == whole,
            "odds must sum to 100, and so must the special odds that only eleven-draws have");
  }
}

}  // namespace
}  // namespace tables
