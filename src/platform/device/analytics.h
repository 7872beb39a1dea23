// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace device {

// Notes an analytics event in a file on this device. Nothing is sent anywhere.
void TrackEvent(const std::string& token);
// The tokens noted so far, oldest first.
std::vector<std::string> TrackedEvents();

}  // namespace device
