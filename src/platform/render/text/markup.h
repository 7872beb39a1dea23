// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math.h"

struct StyledCharacter {
  char32_t character;
  std::optional<Color> color;
};

// In markup "[rrggbb]" starts a colour, "[-]" returns to the one before and "[[]" is a bracket.
// Any other bracket stands for itself.
std::vector<StyledCharacter> ReadText(std::string_view text, bool markup);
std::string StripMarkup(std::string_view text);
std::string EscapeMarkup(std::string_view text);
