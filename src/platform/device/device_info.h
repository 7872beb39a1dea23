// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/math.h"

namespace device {

std::string Model();
std::string OperatingSystem();
std::string AppVersion();

// What is left on the storage that holds the data folder; 0 when that cannot be told.
std::int64_t FreeBytes();

// The part of the screen that nothing covers, in pixels from the bottom left. A window has no
// notch, so it is the whole screen unless a test sets another.
Rect SafeArea();
void SetSafeArea(std::optional<Rect> area);

// Pixels per inch, as if the window were a phone's screen; sizes given in density-independent units
// then keep their share of it.
float Dpi();

}  // namespace device
