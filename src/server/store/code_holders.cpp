// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/code_holders.h"

#include <algorithm>
#include <array>

#include "network/models/keys.h"
#include "server/api/call_error.h"
#include "server/store/connection.h"
#include "server/store/database.h"

namespace server {
namespace {

constexpr std::array<std::string_view, 3> kCodeKeys = {UserKey::kPublicId, UserKey::kSupportId,
                                                       UserKey::kPlayerId};

}  // namespace

// The user data keeps the order in which its rows came, on both engines.
const char kCodeHolders[] = R"(
CREATE TABLE code_holders (
  player TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (player, key));
CREATE UNIQUE INDEX code_holders_by_code ON code_holders (key, value) WHERE value <> '';
INSERT INTO code_holders (player, key, value)
  SELECT u.player, u.key, u.value FROM user_data AS u
  WHERE u.key IN ('public_id', 'support_id', 'player_id') AND (u.value = '' OR NOT EXISTS (
    SELECT 1 FROM user_data AS e WHERE e.key IN ('public_id', 'support_id', 'player_id')
    AND e.key = u.key AND e.value = u.value AND e.rowid < u.rowid));
)";

bool CodeHolders::IsCode(std::string_view key) {
  return std::ranges::find(kCodeKeys, key) != kCodeKeys.end();
}

// The write that the index refuses has ended the transaction on PostgreSQL, so the call is
// refused as it stands, and all of it is taken back.
void CodeHolders::Hold(std::string_view playerId, std::string_view key,
                       std::string_view value) const {
  try {
    database_.Run(
        "INSERT INTO code_holders (player, key, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (player, key) DO UPDATE SET value = ?3",
        {playerId, key, value});
  } catch (const Taken&) {
    throw CallError(backend::kValueTaken, "another player holds that code");
  }
}

void CodeHolders::Forget(std::string_view playerId) const {
  database_.Run("DELETE FROM code_holders WHERE player = ?", {playerId});
}

}  // namespace server
