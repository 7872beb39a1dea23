// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/shared/default_record.h"

#include "network/shared/template_text.h"
#include "network/shared/zeto_utility.h"
#include "platform/json/json.h"
#include "platform/text/strings.h"
#include "platform/wire/secrets.h"

namespace {

using namespace UserKey;

// Builds the text values that a new player's record starts with, and the subset of them used as
// defaults at sign-in. Small helpers write the first unit, team and item counts as JSON tables,
// and DefaultPlayerRecord joins these with the registration and the identifiers it is handed.
// SignInDefaults builds that whole record and copies out the listed keys, so both share one set of
// starting values. Random keys are drawn only in PlayerIdentifiers::Draw, which a caller runs
// beforehand. This id links the first unit to the first team's slot, so both must use it.
constexpr int kFirstUniqueId = 1;

// Leaves out the player id, nickname, platform, profile unit, coins, seals and booster. Each key
// listed must also be set by DefaultPlayerRecord, since SignInDefaults looks it up there with
// at().
constexpr const char* kSignInKeys[] = {kUnit,
                                       kTeam,
                                       kCurrentTeam,
                                       kItem,
                                       kLevel,
                                       kExp,
                                       kStageId,
                                       kRaidPt,
                                       kHeart,
                                       kHeartRechargeTime,
                                       kRaidHeart,
                                       kRaidHeartRechargeTime,
                                       kClearTicket,
                                       kPvpTicket,
                                       kTutorialStep,
                                       kPublicId,
                                       kSupportId,
                                       kSupportPwd,
                                       kPvpExpiryAt,
                                       kMonthlyTicketExpiryAt,
                                       kTreasure,
                                       kEventStageStepClear,
                                       kRaidDiscovery,
                                       kStageStepClear,
                                       kRaidAppearances,
                                       kDailyBonus,
                                       kGift};

std::string NewKey() {
  return ZetoUtility::gen_key(wire::NewSecret());
}

// The first rows have members, and an order of them, that differ from their models'.
std::string ListOf(std::vector<json::Value> rows) {
  // An empty list still gives a written table without rows, not an empty string.
  return json::Write(FieldTable<json::Value>{std::move(rows)});
}

std::string StartingUnits() {
  return ListOf({json::Object{{"id", kFirstUniqueId},
                              {"unit_id", TemplateText::GAME_START_GET_UNIT_ID_1},
                              {"level", 1},
                              {"exp", 0},
                              {"sc_count", 0}}});
}

std::string StartingTeams() {
  // The slots form one array here, unlike the slot1 to slot5 of TeamSlots. The first holds the
  // starting unit and 0 marks the others empty; leader_slot counts from 1, so 1 means array index
  // 0.
  return ListOf({json::Object{{"team_id", TemplateText::CURRENT_TEAM_DEFAULT},
                              {"slot", json::Array{kFirstUniqueId, 0, 0, 0, 0}},
                              {"leader_slot", 1}}});
}

std::string StartingItems(const ItemAll& items) {
  std::vector<json::Value> counts;
  for (const rows::Item& item : items.field) {
    // Every known item gets a row, even though none is owned yet. Two items thus give two rows
    // with count 0, and an empty item table gives no rows.
    counts.push_back(json::Object{{"item_id", item.item_id}, {"count", 0}});
  }
  return ListOf(std::move(counts));
}

}  // namespace

PlayerIdentifiers PlayerIdentifiers::Draw() {
  // Draws four keys in all, because the support id is two of them joined.
  return {.publicId = NewKey(), .supportId = NewKey() + NewKey(), .supportPassword = NewKey()};
}

OrderedUserData DefaultPlayerRecord(const Registration& player, const ItemAll& items,
                                    const PlayerIdentifiers& identifiers) {
  const std::string fullStamina = std::to_string(TemplateText::MAX_HEART_COUNT);
  const std::string noRows = ListOf({});
  // Every value is text, numbers and tables included. The booster is the one table that starts
  // with a placeholder row instead of noRows or real starting content.
  return {
      {kPlayerId, player.playerId},
      {kNickname, player.nickname},
      {kPlatform, ToUpper(player.platform)},
      {kProfileUnitId, std::to_string(TemplateText::GAME_START_GET_UNIT_ID_1)},
      {kCoin, "0"},
      {kCoinFree, "0"},
      {kAndroidSeal, "0"},
      {kAndroidSealFree, "0"},
      {kIosSeal, "0"},
      {kIosSealFree, "0"},
      {kUnit, StartingUnits()},
      {kTeam, StartingTeams()},
      {kCurrentTeam, std::to_string(TemplateText::CURRENT_TEAM_DEFAULT)},
      {kItem, StartingItems(items)},
      {kLevel, "1"},
      {kExp, "0"},
      {kStageId, "1"},
      {kRaidPt, "0"},
      {kHeart, fullStamina},
      {kHeartRechargeTime, "0"},
      {kRaidHeart, fullStamina},
      {kRaidHeartRechargeTime, "0"},
      {kClearTicket, "0"},
      {kPvpTicket, "0"},
      {kTutorialStep, "0"},
      {kPublicId, identifiers.publicId},
      {kSupportId, identifiers.supportId},
      {kSupportPwd, identifiers.supportPassword},
      {kMonthlyTicketExpiryAt, ""},
      {kPvpExpiryAt, ""},
      {kTreasure, noRows},
      {kEventStageStepClear, noRows},
      {kRaidDiscovery, noRows},
      {kBooster, json::Write(PlayerBoosterModel{{ExpiredBooster()}})},
      {kStageStepClear, noRows},
      {kRaidAppearances, noRows},
      {kDailyBonus, noRows},
      {kGift, noRows},
  };
}

OrderedUserData SignInDefaults(const ItemAll& items, const PlayerIdentifiers& identifiers) {
  // An empty registration will do, because the three values taken from it are not among
  // kSignInKeys. Adding one of those keys to the list would make its default blank.
  const OrderedUserData all = DefaultPlayerRecord({}, items, identifiers);
  OrderedUserData defaults;
  for (const char* key : kSignInKeys) defaults[key] = all.at(key);
  return defaults;
}

rows::StoredBooster ExpiredBooster() {
  // The expiry is a fixed moment long past, so the row exists but its booster has already run out.
  return {.category = TemplateText::BOOSTER::PLAYER_UNIT_EXP, .expiry_at = "2011/12/11 14:03:11"};
}

std::string BuiltInFriendTag(DateTime now) {
  // Read once, so that both expiries equal the creation time exactly and neither lies in the
  // future.
  const std::string time = now.ToString();
  json::Value tag = json::ToValue(FriendTags{.friend_type = TemplateText::PLAYER_TYPE::NPC,
                                             .help_expiry_at = time,
                                             .pvp_expiry_at = time,
                                             .created_at = time});
  // The struct always has this member, so leaving it unset would not remove the key; it has to be
  // erased after the conversion and before printing.
  tag.Erase("friend_id");
  return json::Print(tag);
}
