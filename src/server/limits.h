// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "server/store/event_log_days.h"
#include "server/store/rate_bucket.h"
#include "server/store/stored_gifts.h"

namespace server {

// What one address or one player may ask of the server, so that none can hurt the others or the
// server itself. Each is far above what an honest game asks; lantern-lane-server sets them from
// its options.
struct Limits {
  // New accounts from one address in a minute. The game makes one at its first start.
  int newAccountsPerMinute = 10;
  // Calls of one player, of either road. A whole tutorial, the longest stretch of play without a
  // pause, sends about 1,100; a session sends about a hundred a minute.
  Rate calls = {.burst = 1500, .perMinute = 600};
  // Event log entries of one player in a UTC day; those beyond are dropped unread. A session of
  // the game gives a few dozen, of a few hundred bytes each.
  EventLogQuota eventLog = {.entries = 1000, .bytes = 1 << 20};
  // Gifts in one player's box; the oldest go when more come.
  int keptGifts = StoredGifts::kDefaultKept;
  // The addresses of proxies in front of the server, whose X-Forwarded-For names the client.
  std::vector<std::string> trustedProxies;
};

}  // namespace server
