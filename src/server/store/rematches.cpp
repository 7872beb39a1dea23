// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/rematches.h"

#include "server/store/database.h"
#include "server/store/limit_tables.h"

namespace server {

// The pair has a direction: a row for this player against the opponent says nothing of the
// opponent against this player.
std::optional<DateTime> Rematches::OpenAt(std::string_view opponentId) const {
  const auto openAt = database_.Find(
      "SELECT open_at FROM rematches WHERE player = ? AND opponent = ?", {playerId_, opponentId});
  if (!openAt) return std::nullopt;
  return FromLimitTime(std::stoll(*openAt));
}

// The new time replaces the stored one even when it is earlier, so a pair keeps a single row.
void Rematches::Close(std::string_view opponentId, DateTime until) const {
  database_.Run(
      "INSERT INTO rematches VALUES (?1, ?2, ?3) ON CONFLICT (player, opponent) DO UPDATE "
      "SET open_at = ?3",
      {playerId_, opponentId, LimitTime(until)});
}

}  // namespace server
