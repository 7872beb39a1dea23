// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/accounts.h"

#include "platform/wire/secrets.h"
#include "server/store/database.h"
#include "server/store/dice.h"

namespace server {
namespace {

// Reads and writes accounts and their session tickets through one Database. Device ids and tickets
// are digested before they reach SQL, so a lookup digests its input and compares digests. A
// session keeps the digest of the device that opened it, while the player's row holds the device
// linked now; comparing the two tells whether a ticket's device still belongs to the account.
constexpr int kPlayerIdLength = 16;
constexpr int kSessionsKept = 32;

}  // namespace

std::optional<std::string> Accounts::FindByDevice(std::string_view deviceId) const {
  return database_.Find("SELECT id FROM players WHERE device_digest = ?", {wire::Digest(deviceId)});
}

std::string Accounts::Create(const backend::calls::SignIn& device, Dice& dice) const {
  std::string id = dice.Identifier(kPlayerIdLength);
  // The values follow the table's column order, as the statement names no columns.
  database_.Run("INSERT INTO players VALUES (?, ?, ?, ?)",
                {id, wire::Digest(device.device_id), device.device_model, device.os});
  return id;
}

std::string Accounts::OpenSession(std::string_view playerId, std::string_view deviceId) const {
  std::string ticket = wire::NewSecret();
  database_.Run("INSERT INTO sessions (ticket_digest, player, device_digest) VALUES (?, ?, ?)",
                {wire::Digest(ticket), playerId, wire::Digest(deviceId)});
  // Runs after the insert, so the new session counts among those kept. The subquery finds the 33rd
  // newest number: with sessions 1 to 33 it gives 1, and only that one goes. With 32 or fewer it
  // gives NULL, so nothing is deleted.
  database_.Run(
      "DELETE FROM sessions WHERE player = ?1 AND number <= "
      "(SELECT number FROM sessions WHERE player = ?1 ORDER BY number DESC LIMIT 1 OFFSET ?2)",
      {playerId, kSessionsKept});
  return ticket;
}

std::optional<Login> Accounts::FindLogin(std::string_view ticket) const {
  const auto rows = database_.Rows(
      "SELECT player, sessions.device_digest, players.device_digest "
      "FROM sessions JOIN players ON players.id = player WHERE ticket_digest = ?",
      {wire::Digest(ticket)});
  if (rows.empty()) return std::nullopt;
  const Database::Row& row = rows.front();
  return Login{.playerId = row[0], .deviceDigest = row[1], .deviceLinked = row[1] == row[2]};
}

Login Accounts::LoginOf(std::string playerId) const {
  // Read before playerId is moved from. An unknown player gives an empty digest, hence
  // deviceLinked false.
  const std::string digest =
      database_.Find("SELECT device_digest FROM players WHERE id = ?", {playerId}).value_or("");
  return {std::move(playerId), digest, !digest.empty()};
}

bool Accounts::Unlink(std::string_view playerId, std::string_view deviceId) const {
  return database_.Run("UPDATE players SET device_digest = NULL WHERE id = ? AND device_digest = ?",
                       {playerId, wire::Digest(deviceId)}) > 0;
}

void Accounts::MoveDevice(const Login& login, std::string_view playerId) const {
  // Released first, so that the two accounts do not both hold the digest by which FindByDevice
  // looks for one player. If both are the same account, the second update links it again.
  database_.Run("UPDATE players SET device_digest = NULL WHERE id = ?", {login.playerId});
  database_.Run("UPDATE players SET device_digest = ? WHERE id = ?",
                {login.deviceDigest, playerId});
}

std::vector<std::string> Accounts::WithKey(std::string_view key) const {
  return database_.Column("SELECT player FROM user_data WHERE key = ? ORDER BY rowid", {key});
}

// The keys named here are those of user_data_by_code, which finds a code's holders at once.
std::vector<std::string> Accounts::WithValue(std::string_view key, std::string_view value) const {
  return database_.Column(
      "SELECT player FROM user_data WHERE key IN ('public_id', 'support_id', 'player_id') "
      "AND key = ? AND value = ? ORDER BY rowid",
      {key, value});
}

bool Accounts::Exists(std::string_view playerId) const {
  return database_.Find("SELECT 1 FROM players WHERE id = ?", {playerId}).has_value();
}

}  // namespace server
