#pragma once

#include <string>

namespace device {

// The key to this device's account: a secret that is never logged or shown. It is made on first use
// and then kept in the data folder. Throws when it cannot be read or kept.
std::string SignInId();

// Names the device in requests and support mails. It tells nothing about the sign-in id.
std::string UniqueIdentifier();

}  // namespace device
