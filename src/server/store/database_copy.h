// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

namespace server {

// The copy of a sound database that a damaged one goes back to, `server.db.last-good`. It is made
// with SQLite's online backup on a connection of its own, a few megabytes a step, all from one read
// of the file: calls go on writing meanwhile, and the copy holds the file as it was when the copy
// began. It is made as a draft beside its place and put there in one step, so that a copy that
// fails, for lack of room say, leaves no draft and the copy before it stays.
class DatabaseCopy {
 public:
  explicit DatabaseCopy(std::filesystem::path file) : file_(std::move(file)) {}
  // Stops a copy in the background; the copy before it stays.
  ~DatabaseCopy();

  // Copies on a thread of its own, a little at a time. A failure is logged.
  void StartInBackground();
  // Waits for a copy in the background to end.
  void WaitForBackground();
  // Stops a copy in the background, checks the database and copies it at once. Throws when the
  // database is not sound, leaving the copy before it, or when the copy fails.
  void MakeNow();

  // Removes the drafts of copies and of new files that a process left when it was killed.
  static void SweepDrafts(const std::filesystem::path& file);
  // The name of a draft of this process.
  static std::filesystem::path DraftOf(const std::filesystem::path& file);

 private:
  void StopBackground();

  std::filesystem::path file_;
  std::atomic<bool> stopping_ = false;
  std::jthread background_;
};

}  // namespace server
