// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/folders.h"

#include <cstdlib>

#include "platform/storage/install_folder.h"

std::filesystem::path TemporaryFolder::Make(const std::filesystem::path& parent) {
  // mkdtemp writes the chosen name over the six X's, so it needs a string that it may change.
  std::string pattern = parent / "lantern-lane-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code remove_all reports failures here instead of throwing out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path SourceFolder() {
  return std::filesystem::canonical(InstallFolder() / "source");
}
