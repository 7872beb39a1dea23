// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/unicode.h"

#include <utf8cpp/utf8.h>

#include <iterator>

namespace {

int Utf16Units(char32_t character) {
  return character > 0xFFFF ? 2 : 1;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  return utf8::is_valid(text.begin(), text.end());
}

std::u32string DecodeUtf8(std::string_view text) {
  std::string valid;
  utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
  std::u32string characters;
  utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
  return text;
}

int Utf16Length(std::string_view text) {
  int length = 0;
  for (const char32_t character : DecodeUtf8(text)) length += Utf16Units(character);
  return length;
}

std::string Utf16Substring(std::string_view text, int start, int count) {
  std::u32string kept;
  int position = 0;
  for (const char32_t character : DecodeUtf8(text)) {
    const int end = position + Utf16Units(character);
    if (position >= start && end - start <= count) kept += character;
    position = end;
  }
  return EncodeUtf8(kept);
}
