// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/kept_file.h"

#include "platform/storage/files.h"
#include "platform/storage/held_writes.h"
#include "platform/storage/write_failures.h"

namespace {

namespace fs = std::filesystem;

// A folder in the way is not a file; ClearWay moves it.
bool Exists(const fs::path& path) {
  std::error_code ignored;
  const fs::file_status status = fs::symlink_status(path, ignored);
  return fs::exists(status) && !fs::is_directory(status);
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path named = path;
  return named += suffix;
}

}  // namespace

KeptFile::KeptFile(fs::path path, Check isGood, std::optional<Loss> loss)
    : path_(std::move(path)), isGood_(std::move(isGood)), loss_(loss) {}

fs::path KeptFile::CopyOf(const fs::path& path) {
  return WithSuffix(path, ".last-good");
}

fs::path KeptFile::SetAsideOf(const fs::path& path) {
  return WithSuffix(path, ".damaged");
}

bool KeptFile::ClearWay(const fs::path& path) {
  std::error_code ignored;
  if (!fs::is_directory(fs::symlink_status(path, ignored))) return false;
  std::error_code failure;
  fs::rename(path, SetAsideOf(path), failure);
  return true;
}

bool KeptFile::ClearFolder(const fs::path& path) {
  const fs::path folder = path.parent_path();
  std::error_code ignored;
  // A link to a folder is that folder, since players link the game's folders to other disks; a
  // link to nowhere may be a disk not yet mounted, whose files no new folder must hide.
  const fs::file_status status = fs::status(folder, ignored);
  if (!fs::exists(status) || fs::is_directory(status)) return false;
  std::error_code failure;
  fs::rename(folder, SetAsideOf(folder), failure);
  // Made again for the user alone, since it may hold the device's keys.
  if (fs::create_directory(folder, failure)) fs::permissions(folder, fs::perms::owner_all, failure);
  return true;
}

std::optional<std::string> KeptFile::Read() const {
  if (std::optional<std::string> held = held_writes::Held(path_)) return held;
  const bool folderBlocked = ClearFolder(path_);
  const bool fileBlocked = ClearWay(path_) || folderBlocked;
  const bool wasBlocked = ClearWay(CopyOf(path_)) || fileBlocked;
  std::optional<std::string> bytes = ReadFile(path_);
  if (!bytes || !isGood_(*bytes)) return Restore(wasBlocked);
  // A file written before copies were kept gets its copy now.
  if (!Exists(CopyOf(path_))) KeepCopy(*bytes);
  return bytes;
}

void KeptFile::Write(std::string_view bytes) const {
  ReplaceFile(path_, bytes);
  ReplaceFile(CopyOf(path_), bytes);
}

// The copy goes first, so that a delete cut short leaves the file as it was. A folder that takes no
// writes keeps both, which the player hears of, and the game goes on.
void KeptFile::Delete() const {
  held_writes::Drop(path_);
  std::error_code failure;
  fs::remove(CopyOf(path_), failure);
  if (!failure) fs::remove(path_, failure);
  if (failure) NoteWriteFailure(failure);
}

std::optional<std::string> KeptFile::Restore(bool wasBlocked) const {
  std::optional<std::string> copy = ReadFile(CopyOf(path_));
  if (copy && isGood_(*copy)) {
    try {
      ReplaceFile(path_, *copy);
    } catch (const fs::filesystem_error&) {
      // The next read restores it again.
    }
    return copy;
  }
  const bool neverWritten = !wasBlocked && !Exists(path_) && !Exists(CopyOf(path_));
  if (neverWritten) return std::nullopt;
  SetAside();
  if (loss_) NoteLoss(*loss_);
  return std::nullopt;
}

void KeptFile::KeepCopy(std::string_view bytes) const {
  try {
    ReplaceFile(CopyOf(path_), bytes);
  } catch (const fs::filesystem_error&) {
    // A folder that takes no writes keeps no copy; the file itself stays readable.
  }
}

// Whatever is left, so that nothing the player had is deleted; the next read finds no file.
void KeptFile::SetAside() const {
  const fs::path damaged = Exists(path_) ? path_ : CopyOf(path_);
  std::error_code failure;
  fs::rename(damaged, SetAsideOf(path_), failure);
  if (!failure) fs::remove(CopyOf(path_), failure);
}
