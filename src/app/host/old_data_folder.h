// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Earlier versions kept everything in the data folder. The first start of this one moves the
// settings and what can be fetched again to their own folders; an interrupted move goes on at the
// next start. Does nothing when one folder was chosen for all. Throws std::filesystem_error.
void MoveOldDataFolder();
