// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/text/markup.h"

#include <charconv>

#include "platform/text/unicode.h"

namespace {

// Reads and writes the colour markup of texts. ReadText walks the decoded characters, keeps a
// stack of colours for the tags and gives every remaining character the colour on top. StripMarkup
// reuses it and drops the colours, and EscapeMarkup does the reverse job of protecting brackets.
constexpr std::u32string_view kColorEnd = U"[-]";
constexpr std::u32string_view kBracket = U"[[]";
constexpr size_t kColorDigits = 6;
constexpr size_t kColorTagLength = kColorDigits + 2;

std::optional<Color> ColorTagAt(std::u32string_view text) {
  if (text.size() < kColorTagLength || text[0] != U'[' || text[kColorTagLength - 1] != U']') {
    return {};
  }
  const std::string digits = EncodeUtf8(text.substr(1, kColorDigits));
  const char* const end = digits.data() + digits.size();
  unsigned rgb = 0;
  // All six must be hexadecimal digits. In "[-]abcd]" the brackets fit but the minus does not, so
  // ReadText goes on to see "[-]".
  if (std::from_chars(digits.data(), end, rgb, 16).ptr != end) return {};
  return Color::Rgb(rgb);
}

}  // namespace

std::vector<StyledCharacter> ReadText(std::string_view text, bool markup) {
  const std::u32string characters = DecodeUtf8(text);
  std::vector<StyledCharacter> styled;
  // The bottom entry means no colour and is never popped, so back() is always valid.
  std::vector<std::optional<Color>> colors(1);
  for (std::u32string_view rest = characters; !rest.empty();) {
    if (const auto color = markup ? ColorTagAt(rest) : std::nullopt) {
      colors.push_back(color);
      rest.remove_prefix(kColorTagLength);
    } else if (markup && rest.starts_with(kColorEnd)) {
      if (colors.size() > 1) colors.pop_back();
      rest.remove_prefix(kColorEnd.size());
    } else {
      styled.push_back({rest.front(), colors.back()});
      // For "[[]" the first bracket has just been added, and the whole tag is skipped.
      rest.remove_prefix(markup && rest.starts_with(kBracket) ? kBracket.size() : 1);
    }
  }
  return styled;
}

std::string StripMarkup(std::string_view text) {
  std::u32string characters;
  for (const StyledCharacter& styled : ReadText(text, true)) characters += styled.character;
  return EncodeUtf8(characters);
}

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  // Going by bytes is sound because in UTF-8 a bracket's byte never occurs within a longer
  // character. "a[b" becomes "a[[]b".
  for (const char byte : text) {
    escaped += byte == '[' ? EncodeUtf8(kBracket) : std::string(1, byte);
  }
  return escaped;
}
