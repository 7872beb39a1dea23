#include "platform/storage/install_folder.h"

namespace {

namespace fs = std::filesystem;

// Below the prefix that the program is installed in.
constexpr char kInstalledContent[] = "../share/lantern-lane";

}  // namespace

fs::path InstallFolder() {
  return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path ContentFolder() {
  const fs::path beside = InstallFolder() / "content";
  return fs::is_directory(beside) ? beside
                                  : (InstallFolder() / kInstalledContent).lexically_normal();
}
