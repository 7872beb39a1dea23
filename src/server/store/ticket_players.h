// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// The players whom tickets name, as this process has looked them up, so that a call finds whose
// turn to take without a transaction of its own before its own. A ticket names its player for
// good, so what is kept here never goes wrong; the call itself still checks the ticket within its
// transaction, where a ticket that has since gone is refused. Only the tickets' digests are kept.
// Any thread may use it.
class TicketPlayers {
 public:
  // More than the players of a busy hour; then all are forgotten and looked up again.
  static constexpr std::size_t kMostKept = 100'000;

  // The player, when this process has seen the ticket before.
  std::optional<std::string> Find(std::string_view ticket);
  void Remember(std::string_view ticket, const std::string& playerId);

 private:
  std::mutex mutex_;
  std::map<std::string, std::string, std::less<>> players_;
};

}  // namespace server
