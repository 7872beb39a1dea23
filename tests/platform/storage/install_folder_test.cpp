// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/install_folder.h"

#include "support/folders.h"

TEST(InstallFolder, DoesNotDependOnTheWorkingDirectory) {
  const auto before = std::filesystem::current_path();
  // The working directory belongs to the whole process, so it is put back below for the tests that
  // follow.
  std::filesystem::current_path("/");
  EXPECT_TRUE(exists(InstallFolder() / "lantern-lane-tests"));
  EXPECT_TRUE(exists(SourceFolder() / "packages.txt"));
  std::filesystem::current_path(before);
}
