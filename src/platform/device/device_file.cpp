// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/device/device_file.h"

#include "platform/storage/folders.h"

namespace device {

std::filesystem::path DeviceFile(std::string_view name) {
  const std::filesystem::path folder = DataFolder() / "device";
  // A file in the folder's place is for the kept file's read to set aside.
  std::error_code failure;
  if (std::filesystem::create_directories(folder, failure)) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  }
  return folder / name;
}

}  // namespace device
