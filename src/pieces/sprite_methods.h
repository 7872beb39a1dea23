// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

#include "platform/engine/asset.h"

// Look-ups in a sheet of sprites.
struct SpriteMethods {
  // -1 when no sprite has that name.
  static int GetIndex(std::span<const SpritePtr> spriteSheet, std::string_view name);
  // Empty when no name contains the text.
  static std::string GetNameSprite(std::span<const SpritePtr> spriteSheet,
                                   std::string_view nameContains);
  // The 3 of "bg_3_top". Throws when there is no such number.
  static int GetRepeatSpriteFrecuency(std::string_view name);
};
