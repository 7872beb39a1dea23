// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

// Keeps other processes off the files of a folder while this one uses them: two copies of a program
// on one folder would each write the same files, such as a database. The lock is the kernel's, on a
// file in the folder, so it ends with the process however that ends, and is let go across an exec.
class FolderLock {
 public:
  // Another process holds the folder.
  class InUse : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Throws InUse, or std::system_error when the folder takes no lock file.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // NAME.lock, after the program (ProgramNames).
  static std::string FileName();

 private:
  int fd_ = -1;
};
