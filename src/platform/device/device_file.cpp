// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/device/device_file.h"

#include "platform/storage/folders.h"
#include "platform/storage/kept_file.h"

namespace device {

std::filesystem::path DeviceFile(std::string_view name) {
  const std::filesystem::path file = DataFolder() / "device" / name;
  // What stood in the folder's place may have held the account's key, whichever file is asked for
  // first, so the player hears of it before a new key could be made.
  if (KeptFile::ClearFolder(file)) NoteLoss(Loss::kSignIn);
  std::error_code failure;
  if (std::filesystem::create_directories(file.parent_path(), failure)) {
    std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all, failure);
  }
  return file;
}

}  // namespace device
