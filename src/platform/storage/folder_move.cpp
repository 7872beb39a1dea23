// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/folder_move.h"

#include "platform/storage/files.h"

namespace {

namespace fs = std::filesystem;

constexpr char kDraftEnding[] = ".moving";

bool Exists(const fs::path& path) {
  return fs::exists(fs::symlink_status(path));
}

// False when the two lie on different file systems.
bool Rename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error == std::errc::cross_device_link) return false;
  if (error) throw fs::filesystem_error("cannot move", from, to, error);
  return true;
}

// A copy made whole under another name, so that `to` never holds part of a file.
void CopyThenRemove(const fs::path& from, const fs::path& to) {
  const fs::path draft = to.string() + kDraftEnding;
  fs::copy_file(from, draft, fs::copy_options::overwrite_existing);
  fs::rename(draft, to);
  fs::remove(from);
}

void MoveChildren(const fs::path& from, const fs::path& to) {
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    MoveEntry(entry.path(), to / entry.path().filename());
  }
  std::error_code keptSomething;
  fs::remove(from, keptSomething);
}

// Only an interrupted copy leaves a file at both places, and then they are the same.
void DropIfCopied(const fs::path& from, const fs::path& to) {
  if (fs::is_regular_file(to) && ReadFile(from) == ReadFile(to)) fs::remove(from);
}

// A link moves as a link, to where it pointed from its old place: players link the game's folders
// to other disks, and a relative link would point elsewhere from a new place.
void MoveLink(const fs::path& from, const fs::path& to) {
  if (Exists(to)) return;
  const fs::path target = (from.parent_path() / fs::read_symlink(from)).lexically_normal();
  fs::create_directories(to.parent_path());
  fs::create_symlink(target, to);
  fs::remove(from);
}

}  // namespace

void MoveEntry(const fs::path& from, const fs::path& to) {
  if (!Exists(from) || (Exists(to) && fs::equivalent(from, to))) return;
  if (fs::is_symlink(fs::symlink_status(from))) return MoveLink(from, to);
  const bool isFolder = fs::is_directory(fs::symlink_status(from));
  if (isFolder && fs::is_directory(to)) return MoveChildren(from, to);
  if (Exists(to)) return DropIfCopied(from, to);

  fs::create_directories(to.parent_path());
  if (Rename(from, to)) return;
  if (!isFolder) return CopyThenRemove(from, to);
  fs::create_directory(to);
  MoveChildren(from, to);
}
