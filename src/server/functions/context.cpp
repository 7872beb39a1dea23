// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/functions/context.h"

#include <algorithm>

#include "server/store/database.h"

namespace server {
namespace {

// Carries out the lookups and account changes that a call makes through its Context. The searches
// get account ids from Accounts and pass each one through FindPlayer, so an account without a
// registered player drops out. Table lookups that may come up empty ask Find first, because
// parsing a missing table throws.
constexpr char kBuiltInFriendsKey[] = "npc_friend_id_list";

struct BuiltInFriend {
  std::string backend_id;
};
BOOST_DESCRIBE_STRUCT(BuiltInFriend, (), (backend_id))

struct BuiltInFriends {
  std::vector<BuiltInFriend> field;
};
BOOST_DESCRIBE_STRUCT(BuiltInFriends, (), (field))

}  // namespace

std::optional<Player> Context::FindPlayer(std::string_view id) const {
  Player player = PlayerOf(std::string(id));
  if (!player.IsRegistered()) return std::nullopt;
  return player;
}

std::vector<Player> Context::AllPlayers() const {
  // The nickname key only gathers candidates; FindPlayer still decides who is registered.
  return RegisteredAmong(Accounts(environment_.database).WithKey(Player::kNicknameKey));
}

std::vector<Player> Context::PlayersWith(std::string_view key, std::string_view value) const {
  return RegisteredAmong(Accounts(environment_.database).WithValue(key, value));
}

std::optional<Player> Context::HolderOf(std::string_view key, std::string_view value) const {
  std::vector<Player> holders = PlayersWith(key, value);
  // An empty value finds nobody, even if exactly one player holds it.
  if (value.empty() || holders.size() != 1) return std::nullopt;
  return std::move(holders.front());
}

bool Context::AccountExists(std::string_view id) const {
  return Accounts(environment_.database).Exists(id);
}

std::vector<Player> Context::RegisteredAmong(const std::vector<std::string>& ids) const {
  std::vector<Player> players;
  for (const std::string& id : ids) {
    if (std::optional<Player> player = FindPlayer(id)) players.push_back(std::move(*player));
  }
  return players;
}

bool Context::IsBuiltInFriend(std::string_view id) const {
  // Without the table nobody is a built-in friend, and the call goes on instead of failing in
  // TitleData.
  if (!AllTables().Find(TableKind::kTitle, kBuiltInFriendsKey)) return false;
  const auto& rows = TitleData<BuiltInFriends>(kBuiltInFriendsKey).field;
  return std::ranges::find(rows, id, &BuiltInFriend::backend_id) != rows.end();
}

const backend::Catalog& Context::Catalog(std::string_view name) const {
  // Static, because the caller gets a reference that has to stay valid after this method returns.
  static const backend::Catalog kEmpty;
  if (!AllTables().Find(TableKind::kCatalog, name)) return kEmpty;
  return AllTables().Parsed<backend::Catalog>(TableKind::kCatalog, name);
}

std::int64_t Context::NextNumber(std::string_view counter) const {
  return environment_.database.NextNumber(counter);
}

void Context::Notice(std::string_view what) const {
  // Calling an empty std::function would throw, so a server without a notice handler drops the
  // message.
  if (environment_.notice) environment_.notice(what);
}

bool Context::UnlinkDevice(std::string_view deviceId) const {
  return Accounts(environment_.database).Unlink(login_.playerId, deviceId);
}

void Context::MoveDeviceTo(const Player& player) const {
  Accounts(environment_.database).MoveDevice(login_, player.Id());
}

}  // namespace server
