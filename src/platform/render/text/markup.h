#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math.h"

// Bytes that are not UTF-8 become replacement characters.
std::u32string ToCharacters(std::string_view text);
std::string FromCharacters(std::u32string_view characters);

struct StyledCharacter {
  char32_t character;
  std::optional<Color> color;
};

// In markup "[rrggbb]" starts a colour, "[-]" returns to the one before and "[[]" is a bracket.
// Any other bracket stands for itself.
std::vector<StyledCharacter> ReadText(std::string_view text, bool markup);
std::string StripMarkup(std::string_view text);
std::string EscapeMarkup(std::string_view text);
