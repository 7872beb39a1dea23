// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Earlier versions kept everything in the data folder, and then the running battle and the new
// marks among the settings. The first start of this one moves the settings, what can be fetched
// again and that state to their own folders; an interrupted move goes on at the
// next start. Does nothing when one folder was chosen for all. Throws std::filesystem_error.
void MoveOldDataFolder();
