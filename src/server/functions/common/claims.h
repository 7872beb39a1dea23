// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/records/api_record.h"
#include "network/shared/response_code.h"
#include "server/functions/registry.h"

namespace server {

// The screens claim at most 20 gifts, or one list's missions, at once. Each claim reads and writes
// the player's record while the calls of all players wait their turn: 30,000 ids took ten seconds.
inline constexpr std::size_t kMostClaimsAtOnce = 100;

// Claims the listed ids, or the single one when there is no list. One that is refused is passed
// over, so that a full purse does not hold up the rest; the call is refused only when all are.
// A claim must refuse before it writes.
template <class Claim>
auto ClaimEach(std::int64_t singleId, std::string_view listedIds, Claim claim) {
  std::vector<std::int64_t> ids = {singleId};
  try {
    if (!listedIds.empty()) ids = SplitIds(listedIds);
  } catch (const std::invalid_argument&) {
    Refuse(ResponseCode::WRONG_PARAMETER);
  }
  if (ids.size() > kMostClaimsAtOnce) Refuse(ResponseCode::WRONG_PARAMETER);

  std::vector<decltype(claim(singleId))> claimed;
  std::optional<Refusal> firstRefusal;
  for (const std::int64_t id : ids) {
    try {
      claimed.push_back(claim(id));
    } catch (const Refusal& refusal) {
      if (!firstRefusal) firstRefusal = refusal;
    }
  }
  if (claimed.empty()) Refuse(firstRefusal ? firstRefusal->code : ResponseCode::WRONG_PARAMETER);
  return claimed;
}

}  // namespace server
