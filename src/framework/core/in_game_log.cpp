// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/in_game_log.h"

#include "platform/engine/binder.h"

// Registers the console's manager, which adds nothing to its Singleton base.
REGISTER_COMPONENT(InGameLog);
