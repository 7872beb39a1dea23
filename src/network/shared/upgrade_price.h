// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The coins that raise one of the player's upgrades from this level to the next.
int UpgradePrice(int level);
