// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/wire/backend_calls.h"

namespace server {

class Database;
class Dice;

// Who stands behind a ticket.
struct Login {
  std::string playerId;
  std::string deviceDigest;
  bool deviceLinked = false;  // false once the device was unlinked or the account moved away
};

// The accounts, the device that each belongs to, and their session tickets.
class Accounts {
 public:
  explicit Accounts(Database& database) : database_(database) {}

  std::optional<std::string> FindByDevice(std::string_view deviceId) const;
  // Gives the new player id.
  std::string Create(const backend::calls::SignIn& device, Dice& dice) const;
  // Gives a new ticket. The player's last few stay valid, for calls that are still on their way.
  std::string OpenSession(std::string_view playerId, std::string_view deviceId) const;
  std::optional<Login> FindLogin(std::string_view ticket) const;
  // As if the account's own device had signed in.
  Login LoginOf(std::string playerId) const;

  // False when that is not the account's device.
  bool Unlink(std::string_view playerId, std::string_view deviceId) const;
  // From now on the login's device signs in to that account, and the account's old device does not.
  void MoveDevice(const Login& login, std::string_view playerId) const;

  // The accounts whose user data has that key; oldest first.
  std::vector<std::string> WithKey(std::string_view key) const;
  // The same for a code, the value of "public_id", "support_id" or "player_id"; none for another
  // key.
  std::vector<std::string> WithValue(std::string_view key, std::string_view value) const;
  bool Exists(std::string_view playerId) const;

 private:
  Database& database_;
};

}  // namespace server
