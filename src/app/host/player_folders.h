#pragma once

#include <filesystem>

#include "platform/storage/folder_lock.h"

// Readies the player's folders for one run of the game, and keeps them its own while it lasts: a
// second copy started on the same data is refused with FolderLock::InUse. Both the game and the
// driver start this way. Throws, with a reason fit for whoever helps the player, when a folder
// cannot be used.
class PlayerFolders {
 public:
  // An empty path gives each kind of file its usual folder.
  explicit PlayerFolders(const std::filesystem::path& chosen);

 private:
  FolderLock lock_;
};
