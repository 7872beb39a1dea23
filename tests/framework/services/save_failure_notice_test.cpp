// SPDX-License-Identifier: GPL-3.0-or-later
#include <fmt/format.h>
#include <unistd.h>

#include "platform/storage/background_writes.h"
#include "platform/storage/save_file.h"
#include "support/game_test.h"

namespace {

using SaveFailureNoticeTest = GameTest;

// The terms' acceptance cannot be saved on a full disk (/dev/full in the draft's place): the
// player is told so in the game's words, and signs in all the same. Once there is room, it is
// saved with nothing more done.
TEST_F(SaveFailureNoticeTest, AFullDiskIsToldAndTheGameGoesOn) {
  const std::filesystem::path terms = SaveFile("ferms").Path();
  std::filesystem::create_directories(terms.parent_path());
  std::filesystem::create_symlink("/dev/full", fmt::format("{}.{}.new", terms.string(), getpid()));
  StartGame();
  Play(
      "keep-tapping Skip until dialog ConfirmTermsDlg\n"
      "tap ConfirmTermsDlg/YES\n"
      "until text \"ディスクがいっぱいで\"\n"
      "tap DefaultOk/Ok\n"
      "until dialog IsNewUserDlg");
  // The failed write took the stand-in away, so there is room now.
  RunSeconds(3);
  background_writes::Wait();
  EXPECT_TRUE(std::filesystem::exists(terms));
}

}  // namespace
