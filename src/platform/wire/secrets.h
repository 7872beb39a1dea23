// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace wire {

// 128 bits from the system's secure source, as hexadecimal text. No seed affects it.
std::string NewSecret();
// Whether the text, but for surrounding blanks, is what NewSecret makes.
bool IsSecret(std::string_view text);

// What is stored in place of a secret: it tells two secrets apart but does not give them away.
std::string Digest(std::string_view secret);

}  // namespace wire
