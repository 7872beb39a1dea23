// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace device {

// Whether the desktop has a program for addresses of that scheme ("https", "mailto"). The window
// hands an address to the desktop's opener, which reports success once it has started, whether or
// not anything takes the address, so the game asks beforehand: is there an opener, and a program
// registered for the scheme or a browser it falls back on.
bool DesktopOpens(std::string_view scheme);

}  // namespace device
