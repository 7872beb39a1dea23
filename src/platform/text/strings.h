// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Keeps empty pieces, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);

std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string Join(std::span<const int> numbers, std::string_view separator);

// Removes white space, including the ideographic space, from both ends.
std::string Trim(std::string_view text);

// These change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool Contains(std::string_view text, std::string_view piece);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
