#include "platform/storage/install_folder.h"

std::filesystem::path InstallFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path ContentFolder() {
  return InstallFolder() / "content";
}
