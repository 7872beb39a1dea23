// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// What damaged files cost the player, gathered where it is found, so that the game can tell the
// player once it can show something. Any thread may note a loss.
enum class Loss {
  kSignIn,             // the key to this device's account
  kDatabaseSinceCopy,  // the record went back to its last copy, made at a start or an end
  kDatabase,           // the whole record, which had no good copy
  kSettings,           // settings and small saves, which went back to their defaults
};

void NoteLoss(Loss loss);
// Each loss once, in the order first noted; the list is then empty again.
std::vector<Loss> TakeLosses();
