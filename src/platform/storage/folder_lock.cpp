// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/storage/program_names.h"

namespace {

namespace fs = std::filesystem;

// A folder that takes no writes may still hold the file from an earlier run.
int OpenLockFile(const fs::path& file) {
  const int made = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  return made >= 0 ? made : open(file.c_str(), O_RDONLY | O_CLOEXEC);
}

}  // namespace

std::string FolderLock::FileName() {
  return ProgramNames::Get().name + ".lock";
}

FolderLock::FolderLock(const fs::path& folder) {
  const fs::path file = folder / FileName();
  fd_ = OpenLockFile(file);
  if (fd_ < 0)
    throw std::system_error(errno, std::generic_category(), "cannot lock " + file.string());
  // LOCK_NB makes this fail at once with EWOULDBLOCK while another holds the lock, instead of
  // waiting for it.
  if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
  // Kept because close may change errno.
  const int cause = errno;
  // The destructor does not run when the constructor throws, so the descriptor is closed here.
  close(fd_);
  if (cause == EWOULDBLOCK) {
    throw InUse(
        fmt::format("another copy is already running on the data folder {}", folder.string()));
  }
  throw std::system_error(cause, std::generic_category(), "cannot lock " + file.string());
}

FolderLock::~FolderLock() {
  // Closing lets the lock go. The file stays: were it removed, one process could lock the old file
  // while another locks a new one of the same name.
  close(fd_);
}
