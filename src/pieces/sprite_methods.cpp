// SPDX-License-Identifier: GPL-3.0-or-later
#include "pieces/sprite_methods.h"

#include "platform/engine/sprite.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

// Searches sprite names from the front of the sheet, so the first match wins among duplicates, and
// reads the number embedded in a name.
int SpriteMethods::GetIndex(std::span<const SpritePtr> spriteSheet, std::string_view name) {
  const auto found = std::ranges::find_if(
      spriteSheet, [name](const auto& sprite) { return sprite->name == name; });
  return found == spriteSheet.end() ? -1 : static_cast<int>(found - spriteSheet.begin());
}

std::string SpriteMethods::GetNameSprite(std::span<const SpritePtr> spriteSheet,
                                         std::string_view nameContains) {
  for (const SpritePtr& sprite : spriteSheet) {
    if (Contains(sprite->name, nameContains)) return sprite->name;
  }
  return {};
}

int SpriteMethods::GetRepeatSpriteFrecuency(std::string_view name) {
  // For "bg_3_top" the rest is "3_top", cut at the next underscore to "3". Without any underscore,
  // npos + 1 wraps to 0 and the whole name is parsed.
  const std::string_view rest = name.substr(name.find('_') + 1);
  return ParseInt(rest.substr(0, rest.find('_')));
}
