// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/storage/folder_lock.h"
#include "support/folders.h"

namespace {

// Two holders in one process conflict as two processes do, which a killed holder's test needs
// real processes for (tests/scripts/one_copy.sh).
TEST(FolderLock, OneHolderAtATime) {
  const TemporaryFolder folder;
  {
    const FolderLock first(folder.Path());
    EXPECT_THROW(FolderLock{folder.Path()}, FolderLock::InUse);
  }
  EXPECT_NO_THROW(FolderLock{folder.Path()});
  EXPECT_THROW(FolderLock{folder.Path() / "missing"}, std::system_error);
}

}  // namespace
