// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Removes the player's account from the server and from this device, behind "RunningRemoveDlg".
// Nothing is deleted here unless the server has agreed.
void RemoveAccount();

// Drops what this device knows of the account and starts the game again from its first scene. The
// player's switches stay.
void RestartWithoutAccount();
