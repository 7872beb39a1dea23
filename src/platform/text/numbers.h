// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Strict reading of decimal numbers: blanks around them and one sign are allowed, nothing else.

#include <cstdint>
#include <optional>
#include <string_view>

std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// These throw std::invalid_argument.
int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
double ParseDouble(std::string_view text);
