// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/api/player_calls.h"

#include <algorithm>

#include "network/models/keys.h"
#include "network/shared/define.h"
#include "network/shared/zeto_utility.h"
#include "platform/json/json.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "server/api/call_error.h"
#include "server/functions/battles/event_seasons.h"
#include "server/functions/context.h"

namespace server {
namespace {

using namespace backend;

// Finds the route for a call's name, reads the JSON parameters into that call's record, and hands
// it to the Answer overload for that record, whose result becomes JSON again. The overloads work
// through the Context and mostly through its caller's Player. Conditions on the input are tested
// with Require before anything is written. The size of the whole record can only be measured after
// the writes, so that check counts on the surrounding transaction to undo them.
constexpr std::size_t kMaxKeyBytes = 128;
constexpr std::size_t kMaxKeysPerRead = 128;

constexpr char kBuiltInPlayersTable[] = "built_in_player";

// As much of that table as a profile shows.
struct BuiltInName {
  std::string player_id;
  std::string nickname;
};
BOOST_DESCRIBE_STRUCT(BuiltInName, (), (player_id, nickname))

struct BuiltInNames {
  std::vector<BuiltInName> field;
};
BOOST_DESCRIBE_STRUCT(BuiltInNames, (), (field))

Profile BuiltInProfile(Context& context, const std::string& id) {
  const auto& rows = context.ServerTable<BuiltInNames>(kBuiltInPlayersTable).field;
  const auto row = std::ranges::find(rows, id, &BuiltInName::player_id);
  // A built-in friend without a row in the table still gets a profile, with its id as the
  // nickname.
  return {id, row == rows.end() ? id : row->nickname};
}

// Looks at keys alone, so that text and statistics can share it. An empty map passes.
template <class Map>
void RequireWritable(const Map& entries) {
  Require(entries.size() <= kMaxKeysPerWrite, kInvalidRequest, "too many keys in one write");
  for (const auto& [key, value] : entries) {
    // The limit counts bytes, not characters: 42 characters of three bytes make 126 and pass, 43
    // make 129 and do not.
    Require(!key.empty() && key.size() <= kMaxKeyBytes, kInvalidRequest, "a key is not valid");
  }
}

// The gift box is kept apart, with a cap of its own on its gifts, and a request's size bounds it.
void RequireShortValues(const TextMap& data) {
  for (const auto& [key, value] : data) {
    if (key == StoredGifts::kKey) continue;
    Require(value.size() <= kMaxValueBytes, kTooLarge, "a value is too large");
  }
}

// RequireShortValues skips the gift box, so its form is checked here. A write without the box
// passes.
void RequireGiftBox(const TextMap& data) {
  const auto box = data.find(std::string(StoredGifts::kKey));
  Require(box == data.end() || StoredGifts::IsBox(box->second), kInvalidRequest,
          "the gift box is not a list of gifts");
}

// Checked after writing: the transaction takes it back.
void RequireRoomAfterWrite(const Context& context) {
  Require(context.Caller().StoredBytes() <= kMaxRecordBytes, kTooLarge,
          "the player's record would be too large");
}

// The user data by which one player finds or reaches another: the friend code, the transfer id and
// the id that the friend screen shows as the code.
constexpr std::string_view kCodeKeys[] = {UserKey::kPublicId, UserKey::kSupportId,
                                          UserKey::kPlayerId};

// A friend code is looked up as an account id too, so it may not be another's. That another player
// holds the code itself the code holders' index tells, as the code is written.
bool IsAnotherId(const Context& context, std::string_view key, const std::string& value) {
  // The trimmed, upper-case copy serves the comparison only; what gets stored is the value as
  // sent.
  const std::string asId = ToUpper(Trim(value));
  // The transfer id is exempt, because a migration finds its owner by that key and not as an
  // account id. A player's own id passes too, so a client can write it back. The account lookup
  // comes last and runs only when the other two tests leave the question open.
  return key != UserKey::kSupportId && asId != context.Caller().Id() && context.AccountExists(asId);
}

// The game's codes are a few dozen characters at most; an index finds their holders.
constexpr std::size_t kMaxCodeBytes = 64;

void RequireOwnCodes(const Context& context, const TextMap& data) {
  for (const std::string_view key : kCodeKeys) {
    const auto entry = data.find(std::string(key));
    // An absent or empty code claims nobody's id, so there is nothing to look up.
    if (entry == data.end() || entry->second.empty()) continue;
    Require(entry->second.size() <= kMaxCodeBytes, kInvalidRequest, "a code is too long");
    Require(!IsAnotherId(context, key, entry->second), kValueTaken,
            "another player holds that code");
  }
}

// Other players see the nickname in their lists of friends, helpers and raiders, so it keeps to
// what the name entry takes. Without one the player is not registered, which others do not see.
void RequireNickname(const TextMap& data) {
  using namespace Define::Constants;
  const auto entry = data.find(std::string(Player::kNicknameKey));
  if (entry == data.end() || entry->second.empty()) return;
  // Counted in UTF-16 units, so a character beyond U+FFFF uses up two of the allowed length.
  const int length = Utf16Length(entry->second);
  const bool fits = length >= MIN_NICKNAME_LENGTH && length <= MAX_NICKNAME_LENGTH;
  Require(fits && ZetoUtility::is_valid_nickname(entry->second), kInvalidRequest,
          "the nickname is not one that the name entry takes");
}

// An empty list passes, and its meaning is left to the call: ReadUserData then returns everything,
// ReadTitleData nothing.
void RequireReadable(const std::vector<std::string>& keys) {
  Require(keys.size() <= kMaxKeysPerRead, kInvalidRequest, "too many keys in one read");
}

// ChangeCurrency and PurchaseItem both start with this, which confines their writes to the two
// balances that ReadInventory reports.
void RequireCurrency(std::string_view currency) {
  Require(currency == kCoins || currency == kSeals, kInvalidRequest, "there is no such currency");
}

Done Answer(Context& context, const calls::UnlinkDevice& call) {
  Require(context.UnlinkDevice(call.device_id), kInvalidRequest, "that device is not linked");
  return {};
}

AccountLink Answer(Context& context, const calls::ReadAccountInfo&) {
  return {context.Caller().Id(), context.IsDeviceLinked()};
}

Instant Answer(Context& context, const calls::ReadServerTime&) {
  return {context.Now().Ticks()};
}

TextMap Answer(Context& context, const calls::ReadUserData& call) {
  RequireReadable(call.keys);
  const Player player = context.Caller();
  if (call.keys.empty()) return player.AllData();
  TextMap data;
  for (const std::string& key : call.keys) {
    // A key without a value is left out of the answer, and a key asked for twice appears once.
    if (std::optional<std::string> value = player.Find(key)) data[key] = std::move(*value);
  }
  return data;
}

Done Answer(Context& context, const calls::WriteUserData& call) {
  RequireWritable(call.data);
  RequireShortValues(call.data);
  RequireOwnCodes(context, call.data);
  RequireNickname(call.data);
  RequireGiftBox(call.data);
  // Starts only after all five checks have passed. Keys that the call does not name are not
  // touched.
  for (const auto& [key, value] : call.data) context.Caller().SetText(key, value);
  RequireRoomAfterWrite(context);
  return {};
}

TextMap Answer(Context& context, const calls::ReadTitleData& call) {
  RequireReadable(call.keys);
  TextMap data;
  for (const std::string& key : call.keys) {
    const std::string* text = context.AllTables().Find(TableKind::kTitle, key);
    if (!text) continue;
    // The event stages are worked out for the present moment instead of being sent as stored. The
    // stored table must exist all the same, since a key without one has already been skipped.
    data[key] = key == EventStage::kKey ? json::Write(EventStagesNow(context)) : *text;
  }
  return data;
}

Done Answer(Context& context, const calls::UpdateStatistics& call) {
  RequireWritable(call.statistics);
  for (const auto& [name, value] : call.statistics) context.Caller().SetStatistic(name, value);
  // Each new name makes the record grow, even though the values are only numbers.
  RequireRoomAfterWrite(context);
  return {};
}

NumberMap Answer(Context& context, const calls::ReadStatistics&) {
  return context.Caller().Statistics();
}

int Answer(Context& context, const calls::ChangeCurrency& call) {
  RequireCurrency(call.currency);
  // Bounding the change first keeps the sum below a sum of two int-sized numbers. A balance of
  // 2147483647 and a change of 1 give 2147483648, which the next check refuses before the cast
  // could wrap it.
  Require(std::in_range<int>(call.change), kInvalidRequest, "the amount is out of range");
  const std::int64_t balance = context.Caller().Balance(call.currency) + call.change;
  Require(std::in_range<int>(balance), kInvalidRequest, "the balance would be out of range");
  context.Caller().SetBalance(call.currency, static_cast<int>(balance));
  return static_cast<int>(balance);
}

Catalog Answer(Context& context, const calls::ReadCatalog& call) {
  // Asked first, so that an unknown name is answered with kItemNotFound before the catalogue is
  // read.
  Require(context.AllTables().Find(TableKind::kCatalog, call.catalog), kItemNotFound,
          "there is no such catalogue");
  return context.Catalog(call.catalog);
}

Done Answer(Context& context, const calls::PurchaseItem& call) {
  RequireCurrency(call.currency);
  const std::vector<CatalogItem>& items = context.Catalog(call.catalog).items;
  const auto item = std::ranges::find(items, call.item_id, &CatalogItem::item_id);
  Require(item != items.end(), kItemNotFound, "the catalogue has no such item");
  const auto price = item->prices.find(call.currency);
  // The price in the call must equal the catalogue's, so the code below can charge call.price. For
  // an item at 50 coins, a call that says 40 is refused, as is one in a currency the item is not
  // sold for.
  Require(price != item->prices.end() && price->second == call.price, kWrongPrice,
          "that is not the item's price");

  const Player player = context.Caller();
  const int balance = player.Balance(call.currency);
  // A balance equal to the price is enough: 50 less 50 leaves 0.
  Require(balance >= call.price, kInsufficientFunds, "the balance is too low");
  player.SetBalance(call.currency, balance - call.price);
  player.GrantItem(call.catalog, call.item_id, 1);
  return {};
}

Inventory Answer(Context& context, const calls::ReadInventory&) {
  const Player player = context.Caller();
  return {player.Items(), {{kCoins, player.Balance(kCoins)}, {kSeals, player.Balance(kSeals)}}};
}

Done Answer(Context& context, const calls::ConsumeItem& call) {
  // Zero and negative counts stop here, so ConsumeItem is only asked to take something away.
  Require(call.count > 0, kInvalidRequest, "the count must be positive");
  Require(context.Caller().ConsumeItem(call.instance_id, call.count), kItemNotFound,
          "the inventory does not hold that many");
  return {};
}

Profile Answer(Context& context, const calls::ReadProfile& call) {
  // Built-in friends are answered from the server's table, before any search among the players.
  if (context.IsBuiltInFriend(call.player_id)) return BuiltInProfile(context, call.player_id);
  const std::optional<Player> player = context.FindPlayer(call.player_id);
  Require(player.has_value(), kPlayerNotFound, "there is no such player");
  return {player->Id(), player->Nickname()};
}

// Players become friends through the friend request, which keeps to its limits and to a refusal.
// So this adds only the built-in friends, as every new player does.
Done Answer(Context& context, const calls::AddFriend& call) {
  Require(call.friend_id != context.Caller().Id(), kInvalidRequest, "that is the player's own id");
  const bool isPlayer = context.FindPlayer(call.friend_id).has_value();
  // Tells an unknown id, kPlayerNotFound, from a real player's, which passes here and is refused
  // by the next check.
  Require(context.IsBuiltInFriend(call.friend_id) || isPlayer, kPlayerNotFound,
          "there is no such player");
  Require(!isPlayer, kInvalidRequest, "players become friends by a friend request");
  context.Caller().AddFriend(call.friend_id);
  return {};
}

Done Answer(Context& context, const calls::SetFriendTags& call) {
  for (const std::string& tag : call.tags) {
    Require(tag.size() <= kMaxValueBytes, kTooLarge, "a tag is too large");
  }
  Require(context.Caller().SetFriendTags(call.friend_id, call.tags), kPlayerNotFound,
          "that player is no friend");
  RequireRoomAfterWrite(context);
  return {};
}

std::vector<Friend> Answer(Context& context, const calls::ReadFriends&) {
  return context.Caller().Friends();
}

// The record type selects the Answer overload, while CallRecord::Answer names the type its result
// converts to. A record listed in the routes without a matching overload does not compile.
template <class CallRecord>
json::Value AnswerAs(Context& context, const json::Value& params) {
  const typename CallRecord::Answer answer = Answer(context, ReadParams<CallRecord>(params));
  return json::ToValue(answer);
}

// Makes one entry per record, keyed by its kName. The map holds views, so those names must outlive
// it, and of two records with the same name only the first would be kept.
template <class... CallRecords>
auto RoutesOf() {
  using Route = json::Value (*)(Context&, const json::Value&);
  return std::map<std::string_view, Route>{{CallRecords::kName, AnswerAs<CallRecords>}...};
}

}  // namespace

json::Value AnswerPlayerCall(Context& context, std::string_view name, const json::Value& params) {
  using namespace calls;
  // Built on the first call and only read afterwards. A new call needs its record in this list as
  // well as an Answer overload.
  static const auto routes =
      RoutesOf<UnlinkDevice, ReadAccountInfo, ReadServerTime, ReadUserData, WriteUserData,
               ReadTitleData, UpdateStatistics, ReadStatistics, ChangeCurrency, ReadCatalog,
               PurchaseItem, ReadInventory, ConsumeItem, ReadProfile, AddFriend, SetFriendTags,
               ReadFriends>();
  const auto route = routes.find(name);
  Require(route != routes.end(), kUnknownCall, "there is no such call");
  return route->second(context, params);
}

}  // namespace server
