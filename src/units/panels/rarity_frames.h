// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

class UISprite;

// The screens differ over rarity 3: bronze by rule A, silver by rule B.
enum class FrameRule { A, B };

// Shows the frame that the format (such as Define::Constants::WAKU_FORMAT) names for this rarity,
// from the sheet "Unit/frames". A rarity outside 1 to 6 leaves the sprite as it is.
void SetRarityFrame(UISprite& sprite, std::string_view format, int rare, FrameRule rule);
