// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace server {

// What to do with a database file found damaged: empty, cut short, junk, or gone while its copy
// is still there.
enum class DamagedDatabase {
  kRefuse,   // leave it as it is for its operator, who is told where its last good copy is
  kRestore,  // set it aside, go back to the copy, and note what was lost for the player
};

// Makes the file fit to open: a missing one is created whole, in one step, so that an empty file is
// always damage. One of an earlier schema version is brought up to this one in one transaction.
// Throws for one of a later version, which is left as it is.
void MakeReady(const std::filesystem::path& file, DamagedDatabase damaged);

}  // namespace server
