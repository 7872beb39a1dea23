// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/host/log_file.h"

#include <gtest/gtest.h>

#include "platform/storage/files.h"
#include "support/folders.h"

namespace {

// The log stays small: past its size it moves aside once, and the oldest lines go.
TEST(LogFile, RotatesPastItsSizeAndKeepsTwoFilesAtMost) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "state" / LogFile::kFileName;
  constexpr std::uintmax_t kMost = 1000;
  {
    LogFile log(file, kMost);
    for (int i = 0; i < 100; ++i) log.Write("info", fmt::format("line {}", i));
  }
  const std::string newest = ReadFile(file).value_or("");
  const std::string older = ReadFile(LogFile::OlderOf(file)).value_or("");
  EXPECT_LE(newest.size(), kMost + 100);
  EXPECT_GE(older.size(), kMost);
  EXPECT_NE(newest.find("info line 99\n"), std::string::npos);
  EXPECT_EQ((older + newest).find("line 0\n"), std::string::npos);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 2);

  // A new run goes on where the last one stopped.
  LogFile again(file, kMost);
  again.Write("warning", "after a restart");
  EXPECT_TRUE(ReadFile(file)->starts_with(newest));
  EXPECT_TRUE(ReadFile(file)->ends_with("warning after a restart\n"));
}

}  // namespace
