// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/install_folder.h"

#include "platform/storage/program_names.h"

namespace {

namespace fs = std::filesystem;

// From the folder of the installed program to the installed data, as the build chose them: ../share
// for bin and share.
constexpr char kInstalledData[] = LANTERN_INSTALLED_DATA;

}  // namespace

fs::path InstallFolder() {
  return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path ContentFolder() {
  const fs::path beside = InstallFolder() / "content";
  return fs::is_directory(beside)
             ? beside
             : (InstallFolder() / kInstalledData / ProgramNames::Get().name).lexically_normal();
}
