// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Hands an address to the user's browser or mail application. Where none opens it (a desktop
// without a browser), the player is told so and shown the address, rather than left with a button
// that does nothing.
void OpenAddressOrTell(const std::string& address);
// The same for a mail, where the player is shown whom to write to.
void OpenMailOrTell(const std::string& address, const std::string& recipient);
