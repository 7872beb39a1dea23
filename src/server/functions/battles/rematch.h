// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "server/functions/context.h"

namespace server {

// Seconds until the caller may battle that friend or follower again; 0 when the caller may now.
// The server keeps the wait itself, since the client writes the friends' tags, where the lobby
// reads it; a wait that was there before the server kept its own still holds.
int RematchSecondsLeft(const Context& context, std::string_view opponentId);

}  // namespace server
