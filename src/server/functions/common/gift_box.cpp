// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/functions/common/gift_box.h"

#include "network/models/gift_models.h"
#include "server/functions/common/player_data.h"

namespace server {

void SendGift(const Context& context, const Player& player, const Prize& prize,
              const GiftLabel& label) {
  auto box = Load<PlayerGiftModel>(player);
  box.field.push_back({.type = prize.reward_type,
                       .title = label.title,
                       .from_gift = label.source,
                       .id = box.field.empty() ? 0 : box.field.back().id + 1,
                       .type_id = prize.reward_id,
                       .count = prize.reward_count,
                       .created_at = context.Now(),
                       .updated_at = context.Now()});
  Store(player, box);
}

}  // namespace server
