// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text is held as UTF-8, but the game's limits count UTF-16 units. A malformed sequence reads as
// the replacement character.

#include <string>
#include <string_view>

bool IsValidUtf8(std::string_view text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

int Utf16Length(std::string_view text);
// At most count units from start on. A character that either end would cut in half is left out.
std::string Utf16Substring(std::string_view text, int start, int count);
