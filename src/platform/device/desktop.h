// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the game hands to other programs. A headless run only records it.

#include <string>
#include <vector>

namespace device {

void SetClipboard(const std::string& text);
std::string Clipboard();

// Opens an http, https or mailto address in the user's own program, without a shell. Any other
// address is refused with false.
bool OpenAddress(const std::string& address);
// A headless run then answers as a desktop without a browser or mail application does.
void SetNothingOpensAddresses(bool nothing);
// All that this run accepted, in order.
const std::vector<std::string>& OpenedAddresses();

}  // namespace device
