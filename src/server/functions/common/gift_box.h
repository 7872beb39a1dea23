// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "server/functions/context.h"
#include "server/functions/server_tables.h"

namespace server {

// What a gift is called, and which of TemplateText::GIFT's sources sent it.
struct GiftLabel {
  std::string title;
  std::string source;
};

// Puts the prize into the player's gift box.
void SendGift(const Context& context, const Player& player, const Prize& prize,
              const GiftLabel& label);

}  // namespace server
