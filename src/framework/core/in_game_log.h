// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/singleton.h"

// The manager of an on-screen console for the game's log. The released game keeps its place but
// shows nothing, so it carries no state of its own.
class InGameLog : public Singleton<InGameLog> {};
