// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/program_names.h"

#include <gtest/gtest.h>

#include "platform/storage/folder_lock.h"
#include "platform/storage/folders.h"
#include "platform/wire/http.h"
#include "support/folders.h"
#include "support/scoped_state.h"

namespace {

namespace fs = std::filesystem;

// The platform takes every name of the program from its main, so another program gets its own.
TEST(ProgramNames, FoldersLockAndOwnOriginFollowTheNamesHandedDown) {
  // Scoped, because the names hold for the whole process and other tests expect lantern-lane.
  const ScopedProgramNames names({.name = "tin-kite", .ownOrigin = "http://tin-kite.invalid"});
  const ScopedVariable config("XDG_CONFIG_HOME", "/c");
  const ScopedVariable state("XDG_STATE_HOME", "/s");
  EXPECT_EQ(SettingsFolder(), "/c/tin-kite");
  EXPECT_EQ(StateFolder(), "/s/tin-kite");

  const TemporaryFolder folder;
  const FolderLock lock(folder.Path());
  // The lock file is named after the program, so two programs with different names would not lock
  // each other out of one folder; the same name conflicts, as the next line shows.
  EXPECT_TRUE(fs::exists(folder.Path() / "tin-kite.lock"));
  EXPECT_THROW(FolderLock{folder.Path()}, FolderLock::InUse);

  // The program's own origin is cut off and the path is left. An address under the usual name is
  // foreign while the names are replaced, so it gives no target.
  EXPECT_EQ(wire::OwnTarget("http://tin-kite.invalid/api/login"), "/api/login");
  EXPECT_EQ(wire::OwnTarget("http://lantern-lane.invalid/api/login"), std::nullopt);
}

TEST(ProgramNames, AProgramMustHaveANameAndAnOrigin) {
  EXPECT_THROW(ProgramNames::Set({.name = "", .ownOrigin = "http://a.invalid"}),
               std::invalid_argument);
  EXPECT_THROW(ProgramNames::Set({.name = "a", .ownOrigin = ""}), std::invalid_argument);
  // A refused Set must leave the names in use as they were.
  EXPECT_EQ(ProgramNames::Get().name, "lantern-lane");
}

}  // namespace
