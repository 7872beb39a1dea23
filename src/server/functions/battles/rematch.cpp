// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/functions/battles/rematch.h"

#include <algorithm>

#include "server/functions/common/master_data.h"
#include "server/functions/social/people.h"

namespace server {

// Takes the longer of the wait in the friend's tags and the server's own, so neither can shorten
// the other; without a server entry, that side counts as 0.
int RematchSecondsLeft(const Context& context, std::string_view opponentId) {
  const int tagged = SecondsUntil(context, TagsFor(context, opponentId).pvp_expiry_at);
  const std::optional<DateTime> openAt = context.CallerRematches().OpenAt(opponentId);
  return std::max(tagged, openAt ? SecondsUntil(context, *openAt) : 0);
}

}  // namespace server
