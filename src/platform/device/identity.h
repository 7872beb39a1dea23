// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace device {

// The key to this device's account: a secret that is never logged or shown. It is made on first use
// and then kept in the data folder, with a copy from which a damaged one is restored. When neither
// is good, a new key is made, the old bytes are set aside and the loss is noted for the player.
// Throws when it cannot be kept.
std::string SignInId();

// Names the device in requests and support mails. It tells nothing about the sign-in id, and a
// damaged one is replaced without a word.
std::string UniqueIdentifier();

}  // namespace device
