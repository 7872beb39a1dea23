// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/storage/program_names.h"

// The game's own names, which every one of its programs hands to the platform as it starts: the
// folder of the player's and the server's files, and the origin by which the tables name the
// server.
inline ProgramNames GameNames() {
  return {.name = "lantern-lane", .ownOrigin = "http://lantern-lane.invalid"};
}
