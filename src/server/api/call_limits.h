// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "server/functions/context.h"

namespace server {

// Refuses a new account for an address that has made too many of late. Calls from within the
// game's own process name no address and are not limited.
void CountNewAccount(Environment& environment);

// Refuses a call of a player who has called too often of late. The call counts even when it is
// refused later on, as a call that fails costs the server as much.
void CountCall(Environment& environment, std::string_view playerId);

}  // namespace server
