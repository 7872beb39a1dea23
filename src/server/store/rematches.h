// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/date_time.h"

namespace server {

class Database;

// When each player may next battle each friend or follower. The server keeps it apart from the
// friends' tags, which the client writes as it likes.
class Rematches {
 public:
  Rematches(Database& database, std::string playerId)
      : database_(database), playerId_(std::move(playerId)) {}

  // Nothing before the first battle.
  std::optional<DateTime> OpenAt(std::string_view opponentId) const;
  void Close(std::string_view opponentId, DateTime until) const;

 private:
  Database& database_;
  std::string playerId_;
};

}  // namespace server
