// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/ticket_players.h"

#include "platform/wire/secrets.h"

namespace server {

// Maps a ticket's digest to its player under one mutex, with the digest computed before the lock
// is taken.
std::optional<std::string> TicketPlayers::Find(std::string_view ticket) {
  const std::string digest = wire::Digest(ticket);
  const std::lock_guard lock(mutex_);
  const auto known = players_.find(digest);
  if (known == players_.end()) return std::nullopt;
  return known->second;
}

void TicketPlayers::Remember(std::string_view ticket, const std::string& playerId) {
  std::string digest = wire::Digest(ticket);
  const std::lock_guard lock(mutex_);
  // Emptying the whole map keeps it bounded without tracking ages; a forgotten ticket merely reads
  // as unknown.
  if (players_.size() >= kMostKept) players_.clear();
  players_.emplace(std::move(digest), playerId);
}

}  // namespace server
