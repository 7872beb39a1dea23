// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace server {

// The game's result codes that the server's core answers by itself.
inline constexpr int kNotFoundToken = 1103;
inline constexpr int kMaintenance = 1104;

}  // namespace server
