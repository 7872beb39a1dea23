// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"
#include "platform/wire/backend_calls.h"
#include "server/store/stored_gifts.h"

namespace server {

class Database;

// Everything stored for one player. It is a cheap view that reads and writes the call's transaction
// directly, so two views of one player always agree.
class Player {
 public:
  static constexpr std::string_view kNicknameKey = "nickname";

  // The gift box keeps that many gifts.
  Player(Database& database, std::string id, int keptGifts = StoredGifts::kDefaultKept)
      : database_(&database), id_(std::move(id)), keptGifts_(keptGifts) {}

  const std::string& Id() const { return id_; }
  // An account has no record until its player has chosen a nickname.
  bool IsRegistered() const { return !Nickname().empty(); }
  std::string Nickname() const { return Text(kNicknameKey); }

  // User data. A missing key reads as empty text, 0 or an empty model. A value that is there but
  // cannot be read throws, so that nothing is written over it. The gift box is one of its keys,
  // though it is kept apart.
  std::optional<std::string> Find(std::string_view key) const;
  std::string Text(std::string_view key) const { return Find(key).value_or(""); }
  int Int(std::string_view key) const;
  template <class Model>
  Model Read(std::string_view key) const {
    const std::string text = Text(key);
    return text.empty() ? Model{} : json::Read<Model>(text);
  }
  backend::TextMap AllData() const;

  // Throws CallError for a value of a number key that the game could not have made.
  void SetText(std::string_view key, std::string_view value) const;
  void SetInt(std::string_view key, std::int64_t value) const;
  template <class Model>
  void Write(std::string_view key, const Model& model) const {
    SetText(key, json::Write(model));
  }

  StoredGifts Gifts() const { return StoredGifts(*database_, id_, keptGifts_); }

  // What the player's user data but the gift box, statistics and friends' tags take, as
  // kMaxRecordBytes counts it.
  std::int64_t StoredBytes() const;

  backend::NumberMap Statistics() const;
  void SetStatistic(std::string_view name, int value) const;

  int Balance(std::string_view currency) const;
  void SetBalance(std::string_view currency, int balance) const;

  std::vector<backend::ItemInstance> Items() const;
  void GrantItem(std::string_view catalog, std::string_view itemId, int count) const;
  // False, and nothing taken, when the player holds fewer.
  bool ConsumeItem(std::string_view instanceId, int count) const;

  // Friendship is one-way: these are the ones whom this player added, in the order added.
  std::vector<backend::Friend> Friends() const;
  std::optional<backend::Friend> FindFriend(std::string_view friendId) const;
  // The ids of all who added this player, added back or not.
  std::vector<std::string> Followers() const;
  // Adding a friend again keeps the tags.
  void AddFriend(std::string_view friendId) const;
  // Both are false for somebody who is no friend.
  bool SetFriendTags(std::string_view friendId, const std::vector<std::string>& tags) const;
  bool RemoveFriend(std::string_view friendId) const;

  // Removes all of the above, the player's place in others' friend lists and the shared records
  // that the player owns. The bare account and its tickets stay.
  void Erase() const;

 private:
  Database* database_;
  std::string id_;
  int keptGifts_;
};

}  // namespace server
