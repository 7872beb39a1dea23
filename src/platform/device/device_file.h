// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>

namespace device {

// Where a device service keeps its state: in a folder that only this user can enter, apart from the
// save files, so that resetting the game does not touch it.
std::filesystem::path DeviceFile(std::string_view name);

}  // namespace device
