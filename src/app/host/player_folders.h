// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/storage/folder_lock.h"

// Readies the player's folders for one run of the game, and keeps them its own while it lasts: a
// second copy started on the same data is refused with FolderLock::InUse. Both the game and the
// driver start this way. A folder of settings that takes no writes is noted for the player
// (write_failures.h), and the game plays on without saving there.
class PlayerFolders {
 public:
  // A folder without which the game cannot run takes no writes.
  class Unwritable : public std::runtime_error {
   public:
    Unwritable(const std::filesystem::path& folder, const std::error_code& cause);
    const std::filesystem::path& Folder() const { return folder_; }

   private:
    std::filesystem::path folder_;
  };

  // An empty path gives each kind of file its usual folder.
  explicit PlayerFolders(const std::filesystem::path& chosen);

 private:
  FolderLock lock_;
};
