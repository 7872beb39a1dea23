// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "platform/storage/losses.h"

// What the title tells a player whose files on this device were damaged beyond what their copies
// could restore.
std::string_view LostDataText(Loss loss);
