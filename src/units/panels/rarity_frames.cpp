// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/panels/rarity_frames.h"

#include "platform/text/format.h"
#include "platform/ui/ui_sprite.h"

namespace {

// The index is the rarity minus 1 and the entry is the number put into the format: rarity 4 gives
// 2 by both rules.
constexpr std::array kFramesByRuleA = {1, 1, 1, 2, 3, 3};
constexpr std::array kFramesByRuleB = {1, 1, 2, 2, 3, 3};

}  // namespace

void SetRarityFrame(UISprite& sprite, std::string_view format, int rare, FrameRule rule) {
  // The range test below must precede the lookup.
  const auto& frames = rule == FrameRule::A ? kFramesByRuleA : kFramesByRuleB;
  if (rare >= 1 && rare <= std::ssize(frames))
    sprite.SetSpriteName(FormatText(format, frames[rare - 1]));
}
