// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/player.h"

#include "network/models/stored_data.h"
#include "platform/text/numbers.h"
#include "server/api/call_error.h"
#include "server/store/code_holders.h"
#include "server/store/database.h"
#include "server/store/list_tables.h"
#include "server/store/stored_numbers.h"

namespace server {
namespace {

// Reads and writes one player's rows, going through the reads kept for the transaction where there
// are any. Reads of user data and balances try the kept copy before SQL, and writes bring it up to
// date, or later reads would return old values. SetText is the one way into user_data: it checks
// the value, stores it, then updates the codes, the kept copy and the list tables. The gift box
// key is turned aside to StoredGifts in both directions. Statistics, items and friends go straight
// to their tables.
backend::Friend FriendOf(const std::string& id, const std::string& tags) {
  return {id, json::Read<std::vector<std::string>>(tags)};
}

}  // namespace

std::optional<std::string> Player::Find(std::string_view key) const {
  if (key == StoredGifts::kKey) return Gifts().Text();
  const KeptReads* kept = database_->Kept();
  // A kept record is the player's whole user data, so a key missing from it is missing in the
  // database too, and no query follows. For the same reason a single value read below is not kept:
  // it would pass for a whole record.
  if (const KeptReads::Record* record = kept ? kept->FindRecord(id_) : nullptr) {
    const auto value = record->find(std::string(key));
    if (value == record->end()) return std::nullopt;
    return value->second;
  }
  return database_->Find("SELECT value FROM user_data WHERE player = ? AND key = ?", {id_, key});
}

int Player::Int(std::string_view key) const {
  const std::string text = Text(key);
  return text.empty() ? 0 : IntIn(key, text);
}

backend::TextMap Player::AllData() const {
  KeptReads* kept = database_->Kept();
  backend::TextMap data;
  if (const KeptReads::Record* record = kept ? kept->FindRecord(id_) : nullptr) {
    data = *record;
  } else {
    for (auto& row : database_->Rows("SELECT key, value FROM user_data WHERE player = ?", {id_})) {
      data[row[0]] = std::move(row[1]);
    }
    // Done before the gift text joins the map: Find and SetText send that key to the gift box and
    // do not look for it in a kept record.
    if (kept) kept->KeepRecord(id_, data);
  }
  if (std::optional<std::string> gifts = Gifts().Text())
    data[std::string(StoredGifts::kKey)] = *gifts;
  return data;
}

// Every write of the user data passes here, so that no number that others' lists read goes bad.
void Player::SetText(std::string_view key, std::string_view value) const {
  if (key == StoredGifts::kKey) return Gifts().Replace(value);
  // Comes before the first write, so a refused value leaves the table, the codes and the lists as
  // they were.
  Require(IsStorable(key, value), backend::kInvalidRequest,
          "a number of the record is not one that the game makes");
  database_->Run(
      "INSERT INTO user_data VALUES (?1, ?2, ?3) ON CONFLICT (player, key) DO UPDATE SET value = "
      "?3",
      {id_, key, value});
  if (CodeHolders::IsCode(key)) CodeHolders(*database_).Hold(id_, key, value);
  if (KeptReads* kept = database_->Kept()) kept->KeepValue(id_, key, value);
  // Gets every key that is stored; Reflect itself passes over those that no profile shows.
  ListTables(*database_).Reflect(id_, key, value);
}

void Player::SetInt(std::string_view key, std::int64_t value) const {
  SetText(key, std::to_string(value));
}

// Counts bytes, not characters, and a flat 8 for each statistic's value. Level with value 12 takes
// 7, a statistic named wins 12, and a friend p2 with tags [] 4, which makes 23. A sum over no rows
// is null, so coalesce turns it into 0.
std::int64_t Player::StoredBytes() const {
  const auto bytes = database_->Find(
      "SELECT (SELECT coalesce(sum(octet_length(key) + octet_length(value)), 0) "
      "FROM user_data WHERE player = ?1) + "
      "(SELECT coalesce(sum(octet_length(name) + 8), 0) FROM statistics WHERE player = ?1) + "
      "(SELECT coalesce(sum(octet_length(friend) + octet_length(tags)), 0) "
      "FROM friends WHERE player = ?1)",
      {id_});
  return std::stoll(bytes.value());
}

backend::NumberMap Player::Statistics() const {
  backend::NumberMap statistics;
  for (auto& row : database_->Rows("SELECT name, value FROM statistics WHERE player = ?", {id_})) {
    statistics[row[0]] = std::stoi(row[1]);
  }
  return statistics;
}

// Replaces the old value rather than adding to it. The insert names no columns, so it depends on
// their order in the table.
void Player::SetStatistic(std::string_view name, int value) const {
  database_->Run(
      "INSERT INTO statistics VALUES (?1, ?2, ?3) ON CONFLICT (player, name) DO UPDATE SET value = "
      "?3",
      {id_, name, value});
}

int Player::Balance(std::string_view currency) const {
  KeptReads* kept = database_->Kept();
  if (const auto balance = kept ? kept->FindBalance(id_, currency) : std::nullopt) return *balance;
  const auto balance = database_->Find(
      "SELECT balance FROM currencies WHERE player = ? AND code = ?", {id_, currency});
  // A currency without a row reads as 0 but is not kept, so a later SetBalance to 0 still writes
  // the row.
  if (!balance) return 0;
  if (kept) kept->KeepBalance(id_, currency, std::stoi(*balance));
  return std::stoi(*balance);
}

// Each change of the holdings writes both balances, most often as they were: only a change is
// written.
void Player::SetBalance(std::string_view currency, int balance) const {
  KeptReads* kept = database_->Kept();
  // An empty optional equals no balance, so a balance that is not kept is always written. With 50
  // kept, setting 50 returns here.
  if (kept && kept->FindBalance(id_, currency) == balance) return;
  database_->Run(
      "INSERT INTO currencies VALUES (?1, ?2, ?3) "
      "ON CONFLICT (player, code) DO UPDATE SET balance = ?3",
      {id_, currency, balance});
  if (kept) kept->KeepBalance(id_, currency, balance);
}

std::vector<backend::ItemInstance> Player::Items() const {
  const auto rows = database_->Rows(
      "SELECT instance, catalog, item, count FROM inventory WHERE player = ? ORDER BY instance",
      {id_});
  std::vector<backend::ItemInstance> items;
  for (const auto& row : rows) items.push_back({row[0], row[1], row[2], std::stoi(row[3])});
  return items;
}

// Adds to the stack that the player has of this item: 3 held and 2 granted make 5 under the same
// instance. A new row leaves the instance for the table to assign.
void Player::GrantItem(std::string_view catalog, std::string_view itemId, int count) const {
  database_->Run(
      "INSERT INTO inventory (player, catalog, item, count) VALUES (?1, ?2, ?3, ?4) "
      "ON CONFLICT (player, catalog, item) DO UPDATE SET count = inventory.count + ?4",
      {id_, catalog, itemId, count});
}

bool Player::ConsumeItem(std::string_view instanceId, int count) const {
  // An instance is a number, so no other text names one.
  const std::optional<std::int64_t> instance = TryParseInt64(instanceId);
  if (!instance) return false;
  // Test and subtraction are one statement. Of 3 held, taking 4 matches no row and gives false;
  // taking 3 leaves 0, and the delete below removes the emptied row.
  const int changed = database_->Run(
      "UPDATE inventory SET count = count - ?3 WHERE player = ?1 AND instance = ?2 AND count >= ?3",
      {id_, *instance, count});
  database_->Run("DELETE FROM inventory WHERE player = ? AND count = 0", {id_});
  return changed > 0;
}

std::vector<backend::Friend> Player::Friends() const {
  const auto rows =
      database_->Rows("SELECT friend, tags FROM friends WHERE player = ? ORDER BY number", {id_});
  std::vector<backend::Friend> friends;
  for (const auto& row : rows) friends.push_back(FriendOf(row[0], row[1]));
  return friends;
}

std::optional<backend::Friend> Player::FindFriend(std::string_view friendId) const {
  const auto tags =
      database_->Find("SELECT tags FROM friends WHERE player = ? AND friend = ?", {id_, friendId});
  if (!tags) return std::nullopt;
  return FriendOf(std::string(friendId), *tags);
}

std::vector<std::string> Player::Followers() const {
  return database_->Column("SELECT player FROM friends WHERE friend = ? ORDER BY number", {id_});
}

// The tags start as an empty JSON list, which FriendOf can parse.
void Player::AddFriend(std::string_view friendId) const {
  database_->Run(
      "INSERT INTO friends (player, friend, tags) VALUES (?, ?, '[]') ON CONFLICT DO NOTHING",
      {id_, friendId});
}

bool Player::SetFriendTags(std::string_view friendId, const std::vector<std::string>& tags) const {
  return database_->Run("UPDATE friends SET tags = ? WHERE player = ? AND friend = ?",
                        {json::Write(tags), id_, friendId}) > 0;
}

bool Player::RemoveFriend(std::string_view friendId) const {
  return database_->Run("DELETE FROM friends WHERE player = ? AND friend = ?", {id_, friendId}) > 0;
}

void Player::Erase() const {
  if (KeptReads* kept = database_->Kept()) kept->ForgetPlayer(id_);
  database_->Run("DELETE FROM user_data WHERE player = ?", {id_});
  database_->Run("DELETE FROM statistics WHERE player = ?", {id_});
  database_->Run("DELETE FROM currencies WHERE player = ?", {id_});
  database_->Run("DELETE FROM inventory WHERE player = ?", {id_});
  // Both directions, so that no other player's list still names the erased one.
  database_->Run("DELETE FROM friends WHERE player = ?1 OR friend = ?1", {id_});
  database_->Run("DELETE FROM shared_records WHERE owner = ?", {id_});
  ListTables(*database_).ForgetPlayer(id_);
  CodeHolders(*database_).Forget(id_);
  Gifts().Erase();
}

}  // namespace server
