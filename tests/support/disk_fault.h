// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Makes SQLite's reads or writes of every file whose path holds `pattern` fail while it lives: the
// system calls that SQLite goes through are swapped for ones that answer as a failing disk does.
class DiskFault {
 public:
  enum Kind {
    kFull,    // writes fail with ENOSPC
    kBroken,  // reads and writes fail with EIO
  };

  DiskFault(std::string pattern, Kind kind);
  DiskFault(const DiskFault&) = delete;
  DiskFault& operator=(const DiskFault&) = delete;
  ~DiskFault();
};
