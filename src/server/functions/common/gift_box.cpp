// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/functions/common/gift_box.h"

#include "network/models/gift_models.h"
#include "server/functions/common/player_data.h"

namespace server {

void SendGift(const Context& context, const Player& player, const Prize& prize,
              const GiftLabel& label) {
  const StoredGifts box = player.Gifts();
  // Ids count up from the last one in the box: after 7 comes 8, and a box without a last id starts
  // at 0.
  const std::optional<std::int64_t> lastId = box.LastId();
  const rows::StoredGift gift = {.type = prize.reward_type,
                                 .title = label.title,
                                 .from_gift = label.source,
                                 .id = lastId ? static_cast<int>(*lastId + 1) : 0,
                                 .type_id = prize.reward_id,
                                 .count = prize.reward_count,
                                 .created_at = context.Now(),
                                 .updated_at = context.Now()};
  // The id goes in twice, inside the written gift and as the argument to Add(). Both must stay the
  // same number, or the gift would be filed under an id it does not carry.
  box.Add(json::Write(gift), gift.id);
}

}  // namespace server
