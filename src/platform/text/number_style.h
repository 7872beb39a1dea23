// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The number styles of format.h. An unknown style throws FormatError.

#include <cstdint>
#include <string>
#include <string_view>

std::string StyleInteger(std::int64_t number, std::string_view style);

// The number is first cut to its significant digits, so that 2.675 counts as a half.
std::string StyleFraction(double number, int significantDigits, std::string_view style);
