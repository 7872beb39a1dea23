// SPDX-License-Identifier: GPL-3.0-or-later
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/storage/drafts.h"
#include "platform/storage/files.h"
#include "support/folders.h"

namespace {

namespace fs = std::filesystem;

// Above the highest process number the kernel gives.
constexpr long kGone = 999999999;

struct Left {
  std::string name;
  bool sweptWhenHeld;
  bool sweptWhenShared;
};

// A draft's name ends in a process number and .new, so notes.new and battle.12x.new, which have no
// whole number there, must stay. The journal of a draft goes with it. The draft five folders down
// stays even in a held folder, as the sweep does not go that deep.
std::vector<Left> LeftFiles() {
  // The parent still runs during the test, so its draft may be in use and is swept only when the
  // folder is held.
  const long running = getppid();
  return {
      {fmt::format("preferences.json.{}.new", kGone), true, true},
      {fmt::format("saves/setup.json.last-good.{}.new", kGone), true, true},
      {fmt::format("linked/sign_in_id.{}.new", kGone), true, true},
      {fmt::format("server.db.last-good.{}.new-journal", kGone), true, true},
      {fmt::format("saves/NewFlag.json.{}.new", running), true, false},
      {"preferences.json", false, false},
      {"saves/notes.new", false, false},
      {"saves/battle.12x.new", false, false},
      {fmt::format("a/b/c/d/e/deep.{}.new", kGone), false, false},
  };
}

TEST(Drafts, ThoseOfGoneProcessesAreSweptAndAllInAHeldFolder) {
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held ? "held" : "shared");
    const TemporaryFolder folder;
    const TemporaryFolder elsewhere;
    // The link is made before the files, so that linked/sign_in_id is written through it and the
    // sweep has to follow it.
    fs::create_directory_symlink(elsewhere.Path(), folder.Path() / "linked");
    for (const Left& left : LeftFiles()) ReplaceFile(folder.Path() / left.name, "x");
    SweepDrafts(folder.Path(), held);
    for (const Left& left : LeftFiles()) {
      const bool swept = held ? left.sweptWhenHeld : left.sweptWhenShared;
      EXPECT_EQ(fs::exists(folder.Path() / left.name), !swept) << left.name;
    }
  }
}

}  // namespace
