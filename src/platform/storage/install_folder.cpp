// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/install_folder.h"

namespace {

namespace fs = std::filesystem;

// From the folder of the installed program, as the build chose them: ../share/lantern-lane
// for bin and share.
constexpr char kInstalledContent[] = LANTERN_INSTALLED_CONTENT;

}  // namespace

fs::path InstallFolder() {
  return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path ContentFolder() {
  const fs::path beside = InstallFolder() / "content";
  return fs::is_directory(beside) ? beside
                                  : (InstallFolder() / kInstalledContent).lexically_normal();
}
