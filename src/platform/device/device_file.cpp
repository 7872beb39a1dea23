#include "platform/device/device_file.h"

#include "platform/storage/folders.h"

namespace device {

std::filesystem::path DeviceFile(std::string_view name) {
  const std::filesystem::path folder = DataFolder() / "device";
  if (std::filesystem::create_directories(folder)) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  }
  return folder / name;
}

}  // namespace device
